/*
 * Lays out the HVAC plumbing requirements checklist in the same three groups as the other
 * checklist. Its control numbers do not follow the rows, so the constructor also files every text
 * box and combo box by number in text_ and combo_. record() walks those tables in number order, so
 * the record layout rests on the numbering functions below and not on screen order.
 */
#include "checklists/frmHVAC.h"

#include "checklists/help_texts.h"

namespace zorva {

namespace {
const QString kBlank = QStringLiteral(" ");

// Registered under "MTEXT", the help page handed to the button row.
const bool kMtextRegistered = registerHelpContent("MTEXT", checklists::mtextContent());

const QStringList kRequirements = {QStringLiteral("Water"), QStringLiteral("Drain"), QStringLiteral("Gas"),
                                   QStringLiteral("Steam"), QStringLiteral("Hose Bibb")};

// Field widths of the record. The text boxes come in blocks of one width by
// control number, so a column's width changes where its numbers cross a block.
constexpr int kDateWidth = 20;
constexpr int kProjectNameWidth = 60;
constexpr int kProjectNumberWidth = 20;
constexpr int kComboWidth = 20;
constexpr int kCheckWidth = 8;
// For example, row 2's demand box is Text20 and gets 40 while row 3's is Text21 and gets 20; row
// 1's notes box, Text34, gets 20 and row 2's, Text35, gets 40.
constexpr int textWidth(int number)
{
    if (number == 1) return kDateWidth;
    if (number == 2) return kProjectNameWidth;
    if (number == 3) return kProjectNumberWidth;
    if (number <= 20) return 40;
    if (number <= 34) return 20;
    return 40;
}

// Row 1 takes Text4 and rows 2 to 15 take Text6 to Text19, leaving Text5 for row 1's demand.
int locationNumber(int row) { return row == 1 ? 4 : row + 4; }
// Demand runs Text5, Text20, then Text21 to Text33 for rows 3 to 15, so with location and notes
// each of the numbers 4 to 48 is used once.
int demandNumber(int row) { return row == 1 ? 5 : row == 2 ? 20 : row + 18; }
int notesNumber(int row) { return row + 33; }

// Control number 25 alone carries the upper-case name.
QByteArray textName(int number) { return number == 25 ? QByteArray("TEXT25") : "Text" + QByteArray::number(number); }
QByteArray numbered(const char* stem, int n) { return stem + QByteArray::number(n); }
}  // namespace

frmHVAC::frmHVAC() : ChecklistWindow(kName)
{
    Frame1 = frameBox("Frame1", {0, 0, 8925, 600}, QString());
    Label9_1 = titleLabel("Label9(1)", {1440, 120, 6135, 375},
                          QStringLiteral("HVAC Plumbing Requirements Check List"), Frame1);

    Frame2 = frameBox("Frame2", {0, 600, 8925, 1080}, QString());
    label("Label1", {240, 300, 615, 255}, QStringLiteral("Date:"), Frame2);
    Text1 = pageBox("Text1", {840, 240, 1335, 285}, QString(), Frame2);
    label("Label3", {2400, 300, 1215, 255}, QStringLiteral("Project Number"), Frame2);
    Text3 = pageBox("Text3", {3720, 240, 1455, 285}, QString(), Frame2);
    label("Label4", {5520, 300, 855, 255}, QStringLiteral("Page No. "), Frame2);
    Combo1 = pageCombo("Combo1", {6360, 240, 975, 315}, pageNumbers(), QStringLiteral("1"), Frame2);
    label("Label2", {240, 660, 1215, 255}, QStringLiteral("Project Name:"), Frame2);
    Text2 = pageBox("Text2", {1440, 600, 7215, 285}, QString(), Frame2);
    text_[1] = Text1;
    text_[2] = Text2;
    text_[3] = Text3;
    // Slot 0 of both tables stays null; record() starts at 1.
    combo_[1] = Combo1;

    Frame3 = frameBox("Frame3", {0, 1680, 8925, 6360}, kBlank);
    line("Line1", 120, 240, 8805, 240, Frame3);
    line("Line2", 120, 300, 8805, 300, Frame3);
    label("Label5", {720, 420, 2175, 255}, QStringLiteral("Location"), Frame3);
    label("Label6", {3240, 420, 1095, 255}, QStringLiteral("Requirement"), Frame3);
    label("Label7", {4680, 420, 975, 255}, QStringLiteral("Demand"), Frame3);
    label("Label8", {5760, 420, 2775, 255}, QStringLiteral("Notes"), Frame3);
    rowNumbers(480, Frame3);
    for (int r = 1; r <= kRows; ++r) {
        const int top = rowTopTw(r);
        Row& row = rows[static_cast<std::size_t>(r - 1)];
        row.check = tickBox(numbered("Check", r).constData(), {240, top + 15, 215, 255},
                            r == 1 ? kBlank : QString(), Frame3);
        row.location = pageBox(textName(locationNumber(r)).constData(), {720, top, 2172, 285},
                               r <= 5 ? kBlank : QString(), Frame3);
        row.requirement =
            pageCombo(numbered("Combo", r + 1).constData(), {3240, top, 1092, 315}, kRequirements, QString(), Frame3);
        row.demand = pageBox(textName(demandNumber(r)).constData(), {4680, top, 972, 285}, QString(), Frame3);
        row.notes = pageBox(textName(notesNumber(r)).constData(), {5760, top, 2772, 285}, QString(), Frame3);
        text_[static_cast<std::size_t>(locationNumber(r))] = row.location;
        text_[static_cast<std::size_t>(demandNumber(r))] = row.demand;
        text_[static_cast<std::size_t>(notesNumber(r))] = row.notes;
        combo_[static_cast<std::size_t>(r + 1)] = row.requirement;
    }

    const PageButtons b = pageButtons({"CmdClear", "CmdOpen", "SaveAs", "CmdPrint", "CmdCloseAll", "Command1"},
                                      "MTEXT", 240, 8280, 1095, nullptr);
    CmdClear = b.clear;
    CmdOpen = b.open;
    SaveAs = b.saveAs;
    CmdPrint = b.print;
    CmdCloseAll = b.closeAll;
    Command1 = b.help;
    Picture1 = b.picture;
}

FixedTextRecord frmHVAC::record()
{
    // The fields follow the control numbers, not the rows.
    FixedTextRecord r;
    // The 48 text fields take 20 + 60 + 20 for the header, then 17 × 40, 14 × 20 and 14 × 40, 1620
    // bytes in all; 16 combo fields of 20 add 320 and 15 tick boxes of 8 add 120, giving 2060
    // bytes in 79 fields.
    for (int n = 1; n <= 48; ++n) r.append(textField(textWidth(n), textBox(n)));
    // The page number, Combo1, comes first, then each row's requirement in row order.
    for (std::size_t n = 1; n <= 16; ++n) r.append(textField(kComboWidth, combo_[n]));
    for (const Row& row : rows) r.append(checkField(kCheckWidth, row.check));
    return r;
}

}  // namespace zorva
