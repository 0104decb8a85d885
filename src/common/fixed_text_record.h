// FixedTextRecord: the layout of a calculator's data file. One record of
// fixed-width fields laid end to end from byte 0, with no header, separator or
// line end. Every character is one byte (Latin-1; a character Latin-1 cannot
// hold is written as "?"), so widths and cuts are in bytes.
//
// Field kinds:
//   text         the control's text, left-aligned, cut at the width, padded on
//                the right with blanks; read back with the blanks (0x20 only) at
//                both ends removed.
//   truth value  "True" / "False": an option button's selection or whether a
//                control is shown. Read back: "true"/"false" in any case, or a
//                number (non-zero true, zero false); anything else, blanks
//                included, is a failure.
//   check box    the state as "0" clear, "1" ticked, "2" greyed. Read back: a
//                whole number 0, 1 or 2; anything else is a failure.
//   reserved     written as blanks, never restored.
//
// A window declares its record as a table of fields bound to its controls, in
// the order of its file layout, and builds it when its Open / SaveAs handler
// runs (so pointers into other windows, such as its tabulation, are current):
//
//   FixedTextRecord frmPSizer::record()
//   {
//       auto* grid = push<frmWtrGrid>();
//       FixedTextRecord r{
//           textField(5, Combo1),          //  1   0  friction loss, psi / 100 ft
//           textField(5, Text1),           //  2   5  section number
//           optionField(10, Option1),      //  6  34  "Flush Valves"
//           optionField(10, Option2),      //  7  44
//           ...
//       };
//       r.append(grid->tabulation().recordBlock());   // 10-character grid cells
//       r.append(textField(10, Text7));
//       r.setRestoreOrder({{1, 9}, {160, 160}, {10, 159}});  // field numbers, 1-based
//       return r;
//   }
//
// The record is read whole and every field is checked before any control is
// changed (decode), so a bad file changes nothing (restore). DataFileStore
// (data_file_store.h) runs the dialogs and the file around it.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QWidget;
class QRadioButton;
class QCheckBox;

namespace zorva {

// ---------------------------------------------------------------- the byte rules

// Text as Latin-1 bytes, one per character ("?" for a character outside
// Latin-1, one "?" for a character beyond 16 bits), cut at width bytes and
// blank-padded to exactly width bytes.
QByteArray encodeFixedText(const QString& text, int width);
// The field's bytes as text with the blanks at both ends removed (tabs and other
// characters stay).
QString decodeFixedText(const QByteArray& field);
// "True" / "False".
QString truthWord(bool value);
// "true" / "false" in any case, or a number: non-zero true, zero false. Nothing
// for any other text, an empty one included.
std::optional<bool> parseTruthValue(const QString& trimmed);
// A whole number 0, 1 or 2; nothing otherwise.
std::optional<int> parseCheckState(const QString& trimmed);

// ---------------------------------------------------------------- fields

enum class FieldKind { Text, Truth, CheckState, Reserved };

// One field: its kind and width, where Save As takes its value from and where
// Open puts it. A binding that cannot be read (its control is gone) throws
// FieldUnavailable, which fails the whole handler.
struct RecordField {
    FieldKind kind = FieldKind::Text;
    int width = 0;
    std::function<QString()> saveText;           // Text
    std::function<void(const QString&)> restoreText;
    std::function<bool()> saveTruth;             // Truth
    std::function<void(bool)> restoreTruth;
    std::function<int()> saveState;              // CheckState: 0, 1 or 2
    std::function<void(int)> restoreState;
    bool restored = true;                        // false: written but not read back

    // The same field, written on Save As but left alone by Open.
    RecordField notRestored() &&
    {
        restored = false;
        return std::move(*this);
    }
};

struct FieldUnavailable {};

// The text of a box, combo box, label or button.
RecordField textField(int width, QWidget* control);
// Any text, from and into places of the caller's choosing (a grid cell, say).
RecordField textField(int width, std::function<QString()> save, std::function<void(const QString&)> restore);
// Whether an option button is selected; Open selects or clears it (its handler
// runs only when the selection changes, as for any option set from code).
RecordField optionField(int width, QRadioButton* option);
// Whether a control is shown (its own flag, also in a hidden window); Open shows
// or hides it.
RecordField shownField(int width, QWidget* control);
// Any truth value of the caller's choosing.
RecordField truthField(int width, std::function<bool()> save, std::function<void(bool)> restore);
// A check box's state: 0 clear, 1 ticked, 2 greyed.
RecordField checkField(int width, QCheckBox* box);
// Blanks on Save As; Open skips it.
RecordField reservedField(int width);

// ---------------------------------------------------------------- the record

// Field values read from a record and checked, ready to be put into controls.
struct DecodedRecord {
    struct Value {
        QString text;
        bool truth = false;
        int state = 0;
    };
    std::vector<Value> values;  // one per field, in record order
};

class FixedTextRecord {
public:
    FixedTextRecord() = default;
    FixedTextRecord(std::initializer_list<RecordField> fields);

    void append(RecordField field);
    void append(std::vector<RecordField> fields);

    // Open restores the fields in these ranges of field numbers (1-based,
    // inclusive, as the record layout numbers them), in order. Fields not named
    // are not restored. Without a restore order Open goes in record order.
    void setRestoreOrder(std::vector<std::pair<int, int>> ranges);

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    const RecordField& field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    // The record length: the sum of the widths.
    int length() const;
    // Byte offset of a field (0-based index).
    int offsetOf(int index) const;

    // The record from the controls, exactly length() bytes. Throws
    // FieldUnavailable when a bound control is gone.
    QByteArray build() const;
    // Reads and checks every field of the first length() bytes. Nothing for a
    // record that is too short or a field that cannot be restored. Changes nothing.
    std::optional<DecodedRecord> decode(const QByteArray& bytes) const;
    // Puts decoded values into the controls in the restore order (a control that
    // no longer exists is passed over).
    void restore(const DecodedRecord& values) const;

private:
    std::vector<int> restoreSequence() const;

    std::vector<RecordField> fields_;
    std::vector<std::pair<int, int>> restoreRanges_;
};

}  // namespace zorva
