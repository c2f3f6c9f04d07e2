#pragma once
// The plain edit box of the entry pages. It takes no more typed text than
// fits its width (counted in code page 932 bytes, as the printed cells are),
// and gives back the very bytes it was shown with as long as its text is
// unchanged, so untouched fields round-trip byte for byte.
#include <QLineEdit>
#include <string>

class EditBox : public QLineEdit {
  Q_OBJECT
 public:
  // caption names the box in messages; empty for boxes that hold no text
  // field of their own (date parts).
  EditBox(QWidget* parent, const QRect& geometry, QString caption = {});

  void ShowBytes(const std::string& bytes);
  std::string ReadBytes() const;
  // Whether the text typed holds a character code page 932 cannot hold;
  // the first such character goes to *character.
  bool HoldsUnsavable(QString* character = nullptr) const;

  const QString& caption() const { return caption_; }
  int byteCapacity() const { return byteCapacity_; }
  // Bytes the text would take in code page 932.
  static int ByteCount(const QString& text);

 private:
  friend class ByteCapacityValidator;
  QString caption_;
  std::string shownBytes_;
  QString shownText_;
  QString lastText_;
  int byteCapacity_ = 0;
};
