#include "entry/edit_box.h"

#include <QFontMetrics>
#include <QValidator>

#include "model/sjis.h"

namespace {

// Border and inner margins of an edit box, in pixels.
constexpr int kFramePixels = 6;

}  // namespace

// Refuses typing that would make the text longer than the box holds. A text
// already longer (set by the program) may still be shortened or replaced by
// one no longer than it.
class ByteCapacityValidator : public QValidator {
 public:
  explicit ByteCapacityValidator(EditBox* box) : QValidator(box), box_(box) {}
  State validate(QString& input, int&) const override {
    const int bytes = EditBox::ByteCount(input);
    if (bytes <= box_->byteCapacity_ || bytes <= EditBox::ByteCount(box_->lastText_))
      return Acceptable;
    return Invalid;
  }

 private:
  EditBox* box_;
};

EditBox::EditBox(QWidget* parent, const QRect& geometry, QString caption)
    : QLineEdit(parent), caption_(std::move(caption)) {
  setGeometry(geometry);
  const int halfWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
  byteCapacity_ = std::max(1, (geometry.width() - kFramePixels) / std::max(1, halfWidth));
  setValidator(new ByteCapacityValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
}

int EditBox::ByteCount(const QString& text) {
  return static_cast<int>(sjis::FromUtf8(text.toStdString()).size());
}

void EditBox::ShowBytes(const std::string& bytes) {
  shownBytes_ = bytes;
  shownText_ = QString::fromStdString(Utf8(bytes));
  setText(shownText_);
  setCursorPosition(0);  // show the start of a text longer than the box
}

std::string EditBox::ReadBytes() const {
  if (text() == shownText_) return shownBytes_;
  std::string bytes;
  if (!sjis::FromUtf8Exact(text().toStdString(), bytes))
    bytes = sjis::FromUtf8(text().toStdString());
  return bytes;
}

bool EditBox::HoldsUnsavable(QString* character) const {
  if (text() == shownText_) return false;
  std::string bytes;
  if (sjis::FromUtf8Exact(text().toStdString(), bytes)) return false;
  if (character != nullptr) {
    const QList<uint> codePoints = text().toUcs4();
    for (uint codePoint : codePoints) {
      const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
      if (!sjis::FromUtf8Exact(one.toStdString(), bytes)) {
        *character = one;
        break;
      }
    }
  }
  return true;
}
