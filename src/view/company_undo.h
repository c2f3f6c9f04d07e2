#pragma once
// The undo commands of the company commands. Each holds what it changes and
// makes the change on the document and the tree, or takes it back, then
// selects the company it concerns. A command runs first when it is pushed.
#include <QUndoCommand>
#include <functional>

#include "model/company_list_edit.h"

class CompanyTree;

// What the commands change: the document's list with the tree in step.
class CompanyChanges {
 public:
  CompanyChanges(CVoklatuDoc& doc, CompanyTree& tree) : doc_(doc), tree_(tree) {}
  // Makes the edit or takes it back, then selects the record at `select`.
  void Apply(const CompanyListEdit& edit, bool forward, int select);
  // Puts the record's values in at index (its node stays) and sets the construction name.
  void Replace(int index, const CompanyRecord& record, const std::string& projectName);

  // After the construction name may have changed.
  std::function<void()> projectNameChanged;

 private:
  void Select(int index);
  CVoklatuDoc& doc_;
  CompanyTree& tree_;
};

// Add, delete, move, paste, copy: an edit of the list.
class ListEditCommand : public QUndoCommand {
 public:
  // selectAfter indexes the list after the edit, selectBefore the list before it.
  ListEditCommand(CompanyChanges& changes, const QString& text, CompanyListEdit edit,
                  int selectAfter, int selectBefore);
  void redo() override { changes_.Apply(edit_, true, selectAfter_); }
  void undo() override { changes_.Apply(edit_, false, selectBefore_); }

 private:
  CompanyChanges& changes_;
  CompanyListEdit edit_;
  int selectAfter_, selectBefore_;
};

// OK of an entry dialog: one record's values and the construction name.
class EditCompanyCommand : public QUndoCommand {
 public:
  struct State {
    CompanyRecord record;
    std::string projectName;
  };
  EditCompanyCommand(CompanyChanges& changes, int index, State before, State after);
  void redo() override { changes_.Replace(index_, after_.record, after_.projectName); }
  void undo() override { changes_.Replace(index_, before_.record, before_.projectName); }

 private:
  CompanyChanges& changes_;
  int index_;
  State before_, after_;
};
