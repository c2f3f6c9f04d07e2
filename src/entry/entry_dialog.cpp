#include "entry/entry_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/ui_prompts.h"
#include "entry/edit_box.h"
#include "entry/page_tables.h"
#include "view/dialog_units.h"

namespace {

constexpr int kWidth = 452;
constexpr int kTabWidth = 444;

QPushButton* MakeButton(QWidget* dialog, const DialogUnits& du, int x, const QString& text) {
  auto* button = new QPushButton(text, dialog);
  button->setGeometry(du.Rect(x, 4, 50, 14));
  button->setAutoDefault(false);  // Enter presses no button
  return button;
}

}  // namespace

EntryDialog::EntryDialog(QWidget* parent, int height, int tabHeight,
                         std::array<std::span<const Row>, 4> pageTables,
                         const CompanyRecord& record, const std::string* projectName)
    : QDialog(parent), record_(record), hasProjectName_(projectName != nullptr) {
  if (projectName != nullptr) projectName_ = *projectName;
  setWindowTitle(QStringLiteral("ﾀﾞｲｱﾛｸﾞ"));
  setFont(DialogFont(QStringLiteral("ＭＳ ゴシック"), 9));
  const DialogUnits du(font());
  setFixedSize(du.X(kWidth), du.Y(height));

  auto* title = new QLabel(QStringLiteral("施工体制台帳データ入力"), this);
  title->move(du.X(8), du.Y(4));
  title->adjustSize();
  ok_ = MakeButton(this, du, 336, QStringLiteral("OK"));
  cancel_ = MakeButton(this, du, 396, QStringLiteral("ｷｬﾝｾﾙ"));
  connect(ok_, &QPushButton::clicked, this, &EntryDialog::OnOk);
  connect(cancel_, &QPushButton::clicked, this, &EntryDialog::OnCancel);

  tabs_ = new QTabWidget(this);
  tabs_->setGeometry(du.Rect(4, 24, kTabWidth, tabHeight));
  static const char* const kTitles[4] = {"台帳－１", "台帳－２", "台帳－３", "役割分担"};
  for (int i = 0; i < 4; ++i) {
    pages_[i] = new EntryPage(tabs_, du, pageTables[i]);
    tabs_->addTab(pages_[i], QString::fromUtf8(kTitles[i]));
  }
  tabs_->setCurrentIndex(0);

  EntryData data = Data();
  for (EntryPage* page : pages_) page->Show(data);
}

EntryData EntryDialog::Data() {
  return EntryData{record_, hasProjectName_ ? &projectName_ : nullptr};
}

int EntryDialog::currentPage() const { return tabs_->currentIndex(); }

bool EntryDialog::RefuseUnsavableText() {
  for (int i = 0; i < 4; ++i) {
    QString character;
    EditBox* box = pages_[i]->UnsavableBox(&character);
    if (box == nullptr) continue;
    tabs_->setCurrentIndex(i);
    box->setFocus();
    UiPrompts::Current().Message(this,
                                 QStringLiteral("「%1」の「%2」は保存できない文字です。\n"
                                                "この文字を消すか、別の文字に置き換えて下さい。")
                                     .arg(box->caption(), character));
    return true;
  }
  return false;
}

void EntryDialog::OnOk() {
  if (RefuseUnsavableText()) return;
  EntryData data = Data();
  for (EntryPage* page : pages_) {
    if (const auto refusal = page->Read(data)) {
      UiPrompts::Current().Message(this, *refusal);
      return;
    }
  }
  done(Accepted);
}

void EntryDialog::OnCancel() { done(Rejected); }

void EntryDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void EntryDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

PrimeEntryDialog::PrimeEntryDialog(const std::string& projectName, const CompanyRecord& record,
                                   QWidget* parent)
    : EntryDialog(parent, 395, 363,
                  {PrimeLedgerPage1(), PrimeLedgerPage2(), PrimeLedgerPage3(), PrimeRolePage()},
                  record, &projectName) {}

SubEntryDialog::SubEntryDialog(const CompanyRecord& record, QWidget* parent)
    : EntryDialog(parent, 359, 328,
                  {SubLedgerPage1(), SubLedgerPage2(), SubLedgerPage3(), SubRolePage()}, record,
                  nullptr) {}
