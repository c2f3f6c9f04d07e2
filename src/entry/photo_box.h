#pragma once
// The box of a photo field: a button showing the chosen photo as a thumbnail
// (a larger one in its tooltip) that opens the file dialog, and a button that
// takes the photo off. The value is the path in code page 932, relative to
// the project's folder when the project has one.
#include <QWidget>
#include <string>

class QPushButton;
class QToolButton;
class DialogUnits;

class PhotoBox : public QWidget {
  Q_OBJECT
 public:
  // caption names the box in messages.
  PhotoBox(QWidget* parent, const DialogUnits& du, int x, int y, const QString& caption);

  void ShowBytes(const std::string& path);
  const std::string& ReadBytes() const { return path_; }
  bool IsChanged() const { return path_ != shown_; }

  // Chooses a file through the file dialog: refused with a message naming the
  // box when it is no picture or its path has a character code page 932
  // cannot hold.
  void Choose();
  void Clear();
  // What the box is for, shown as the tooltip while no photo is chosen and
  // above the photo when one is.
  void SetHint(const QString& hint);
  QPushButton* chooseButton() const { return choose_; }
  QToolButton* clearButton() const { return clear_; }

  // The folder relative paths are taken from: the open project's, set by the
  // window before a dialog opens (empty for a project without a file).
  static void SetProjectFolder(const QString& folder);
  static QString ProjectFolder();

 private:
  void Refresh();
  QString caption_;
  QString hint_;
  std::string path_, shown_;
  QPushButton* choose_;
  QToolButton* clear_;
};
