/*
 * Ties a lead label to a drop-down list so that a choice made in the list or by code ends in Pick;
 * Build has to run before Load or Pick, which use the label and list it makes.
 */
#include "autobet/editor/ui/start_line_panel.h"

#include <string>

namespace rv {

StartLinePanel::StartLinePanel(const char* name, QWidget* surface) : LinePanel(name, surface) {}

void StartLinePanel::Build(const char* labelName, const char* listName, QWidget* surface) {
    Lead = new PieceLabel(labelName, this);
    Lead->SetFixedWidthKept(95);
    Lead->move(2, 3);
    List = new PhraseListBox(listName, surface);
    List->setGeometry(16, 0, 97, 16);
    Lead->Pressed = [this] { OpenLeadList(List); };
    Lead->OpensList(List);
    Pressed = Lead->Pressed;
    List->Picked = [this](int32_t row) { Pick(row); };
    List->Left = [this] { Lead->Highlight(false); };
}

void StartLinePanel::Load(const editor::ListRows& rows) {
    List->Fill(rows, 0);
    Pick(0);
    Lead->show();
}

void StartLinePanel::Pick(int32_t row) {
    // After an empty Fill, Load's Pick(0) stops here and the old caption and tag stay.
    if (row < 0 || row >= List->count())
        return;
    Lead->SetCaption(List->item(row)->text().toStdString());
    Lead->Tag = std::to_string(List->item(row)->data(Qt::UserRole).toInt());
    CloseListToFocus(List, this);
}

}  // namespace rv
