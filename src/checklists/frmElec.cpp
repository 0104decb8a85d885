/*
 * Lays out the electrical power demand checklist as a title strip, a project header and 15 item
 * rows under column headings, with the button row at the foot. Every editable control goes through
 * the base-class builders so Clear reaches it, and record() reads those same controls back as the
 * fixed record that Open fills and SaveAs writes.
 */
#include "checklists/frmElec.h"

#include "checklists/help_texts.h"

namespace zorva {

namespace {
const QString kBlank = QStringLiteral(" ");

// Registers the help page when this file's statics are initialised; "ETEXT" is also the help page
// given to the button row below.
const bool kEtextRegistered = registerHelpContent("ETEXT", checklists::etextContent());

const QStringList kVolts = {QStringLiteral("12"),  QStringLiteral("24"),  QStringLiteral("110"),
                            QStringLiteral("115"), QStringLiteral("120"), QStringLiteral("200"),
                            QStringLiteral("208"), QStringLiteral("220"), QStringLiteral("230"),
                            QStringLiteral("240"), QStringLiteral("460"), QStringLiteral("480"),
                            QStringLiteral("575"), QStringLiteral("600")};
const QStringList kPhases = {QStringLiteral("1"), QStringLiteral("3")};

// Field widths of the record.
constexpr int kDateWidth = 20;
constexpr int kProjectNumberWidth = 40;
constexpr int kProjectNameWidth = 20;
constexpr int kPageWidth = 40;
constexpr int kDeviceWidth = 40;
constexpr int kVoltsWidth = 8;
constexpr int kPhaseWidth = 8;
constexpr int kPowerWidth = 20;
constexpr int kNotesWidth = 40;
constexpr int kCheckWidth = 8;

// Builds control names such as "Check7" or "Combo22" from a stem and a number.
QByteArray numbered(const char* stem, int n) { return stem + QByteArray::number(n); }
}  // namespace

frmElec::frmElec() : ChecklistWindow(kName)
{
    Frame1 = frameBox("Frame1", {0, 0, 9765, 600}, QString());
    Label9_1 = titleLabel("Label9(1)", {2160, 120, 5535, 375}, QStringLiteral("Electrical Power Demand Check List"),
                          Frame1);

    Frame2 = frameBox("Frame2", {0, 600, 9765, 1080}, QString());
    label("Label1", {240, 300, 615, 255}, QStringLiteral("Date:"), Frame2);
    Text1[0] = pageBox("Text1(0)", {840, 240, 1335, 285}, kBlank, Frame2);
    label("Label2", {2400, 300, 1335, 255}, QStringLiteral("Project Number:"), Frame2);
    Text47 = pageBox("Text47", {3840, 240, 1935, 285}, kBlank, Frame2);
    label("Label4", {6240, 300, 855, 255}, QStringLiteral("Page No. "), Frame2);
    Combo31 = pageCombo("Combo31", {7200, 240, 975, 315}, pageNumbers(), QStringLiteral("1"), Frame2);
    label("Label3", {240, 660, 1215, 255}, QStringLiteral("Project Name:"), Frame2);
    Text48 = pageBox("Text48", {1440, 600, 7815, 285}, kBlank, Frame2);

    Frame3 = frameBox("Frame3", {0, 1680, 9765, 6840}, QString());
    line("Line1", 120, 240, 9645, 240, Frame3);
    line("Line2", 120, 300, 9645, 300, Frame3);
    label("Label5", {840, 420, 2415, 255}, QStringLiteral("Device"), Frame3);
    label("Label6", {3360, 420, 855, 255}, QStringLiteral("Volts"), Frame3);
    label("Label7", {4320, 420, 615, 255}, QStringLiteral("Phase"), Frame3);
    label("Label8", {5040, 420, 855, 255}, QStringLiteral("Power"), Frame3);
    label("Label10", {6120, 420, 3495, 255}, QStringLiteral("Location/Notes"), Frame3);
    rowNumbers(600, Frame3);
    // Names follow control numbers: volts are Combo1 to Combo15, phase Combo16 to Combo30, power
    // Text16 to Text30 and notes Text31 to Text45, leaving Combo31, Text47 and Text48 to the
    // header.
    for (int r = 1; r <= kRows; ++r) {
        const int top = rowTopTw(r);
        Row& row = rows[static_cast<std::size_t>(r - 1)];
        row.check = tickBox(numbered("Check", r).constData(), {360, top + 15, 215, 255}, kBlank, Frame3);
        // Row 1's device box is named Text1(1) and starts empty; rows 2 to 15 use Text2 to Text15
        // and start with one space.
        row.device = pageBox(r == 1 ? QByteArray("Text1(1)").constData() : numbered("Text", r).constData(),
                             {840, top, 2412, 285}, r == 1 ? QString() : kBlank, Frame3);
        row.volts = pageCombo(numbered("Combo", r).constData(), {3360, top, 855, 315}, kVolts, kBlank, Frame3);
        row.phase = pageCombo(numbered("Combo", r + 15).constData(), {4320, top, 615, 315}, kPhases, kBlank, Frame3);
        row.power = pageBox(numbered("Text", r + 15).constData(), {5040, top, 855, 285}, kBlank, Frame3);
        row.notes = pageBox(numbered("Text", r + 30).constData(), {6120, top, 3495, 285}, kBlank, Frame3);
    }
    // Text1(1) is the same control as row 1's device box, not a second box.
    Text1[1] = rows[0].device;

    // With buttons 1215 twips wide from 360, the six buttons and the icon sit 6240 twips down the
    // item group.
    const PageButtons b = pageButtons({"CmdClear", "cmdOpen", "CmdSave", "Command1", "End", "Command6"}, "ETEXT",
                                      360, 6240, 1215, Frame3);
    CmdClear = b.clear;
    cmdOpen = b.open;
    CmdSave = b.saveAs;
    Command1 = b.print;
    End = b.closeAll;
    Command6 = b.help;
    Picture1 = b.picture;
}

FixedTextRecord frmElec::record()
{
    // The header takes 20 + 40 + 20 + 40 = 120 bytes and the six row columns add 15 × 124 = 1860,
    // giving the 1980-byte, 94-field record; changing a width or the order shifts every later
    // field.
    FixedTextRecord r{textField(kDateWidth, Text1[0]), textField(kProjectNumberWidth, Text47),
                      textField(kProjectNameWidth, Text48), textField(kPageWidth, Combo31)};
    // The rows column by column, each column in row order.
    for (const Row& row : rows) r.append(textField(kDeviceWidth, row.device));
    for (const Row& row : rows) r.append(textField(kVoltsWidth, row.volts));
    for (const Row& row : rows) r.append(textField(kPhaseWidth, row.phase));
    for (const Row& row : rows) r.append(textField(kPowerWidth, row.power));
    for (const Row& row : rows) r.append(textField(kNotesWidth, row.notes));
    // Tick boxes come last, each in 8 bytes.
    for (const Row& row : rows) r.append(checkField(kCheckWidth, row.check));
    return r;
}

}  // namespace zorva
