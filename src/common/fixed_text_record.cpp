/*
 * Turns a window's controls into one fixed-width Latin-1 record and back. Each field factory wraps
 * its control in a QPointer and returns save and restore closures. build() calls the save closures
 * in record order and fits each value to its width. decode() slices the bytes by the same widths
 * and checks every field that Open will restore. restore() then applies the checked values in the
 * restore sequence, so a file that fails any check changes no control.
 */
#include "common/fixed_text_record.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <cmath>

#include "common/calculator_window.h"
#include "common/numbers.h"

namespace zorva {

// ---------------------------------------------------------------- the byte rules

QByteArray encodeFixedText(const QString& text, int width)
{
    QByteArray bytes;
    bytes.reserve(width);
    // Stops once width bytes are taken, so longer text is cut, and a width of 0 or less gives an
    // empty result. For example, "Café" at width 6 gives C, a, f, byte 0xE9 and two blanks.
    for (qsizetype i = 0; i < text.size() && bytes.size() < width; ++i) {
        const QChar c = text[i];
        // A lone surrogate is above 255 and becomes "?" in the last branch.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append('?');  // one character beyond 16 bits, one byte
            ++i;
        } else if (c.unicode() < 256) {
            bytes.append(static_cast<char>(c.unicode()));
        } else {
            bytes.append('?');
        }
    }
    while (bytes.size() < width) bytes.append(' ');
    return bytes;
}

QString decodeFixedText(const QByteArray& field)
{
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && field[begin] == ' ') ++begin;
    while (end > begin && field[end - 1] == ' ') --end;
    // Each remaining byte maps to the Latin-1 character of the same value. For example, "  12 ab
    // " gives "12 ab".
    return QString::fromLatin1(field.mid(begin, end - begin));
}

QString truthWord(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> parseTruthValue(const QString& trimmed)
{
    // The words are tried before the number parse, and empty text is rejected before parsing. For
    // example, "0" is false and "-1" is true.
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    if (trimmed.isEmpty()) return std::nullopt;
    const auto number = parseDouble(trimmed.toStdString());
    if (!number) return std::nullopt;
    return *number != 0;
}

std::optional<int> parseCheckState(const QString& trimmed)
{
    const auto number = parseDouble(trimmed.toStdString());
    if (!number) return std::nullopt;
    // A whole number of a check box's states; "1.0" is 1, "1.5" is no state.
    if (*number == 0) return 0;
    if (*number == 1) return 1;
    if (*number == 2) return 2;
    return std::nullopt;
}

// ---------------------------------------------------------------- fields

namespace {
template <typename W>
W* alive(const QPointer<W>& p)
{
    // The save closures go through this, so a control destroyed since the record was built makes
    // build() throw. The restore closures test the pointer themselves and pass over a missing
    // control.
    if (!p) throw FieldUnavailable{};
    return p.data();
}

int stateNumber(Qt::CheckState s)
{
    switch (s) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

Qt::CheckState checkStateOf(int n)
{
    // Any number other than 1 or 2 maps to Unchecked; decode lets only 0, 1 or 2 through.
    return n == 1 ? Qt::Checked : n == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
}  // namespace

RecordField textField(int width, std::function<QString()> save, std::function<void(const QString&)> restore)
{
    RecordField f;
    f.kind = FieldKind::Text;
    f.width = width;
    f.saveText = std::move(save);
    f.restoreText = std::move(restore);
    return f;
}

RecordField textField(int width, QWidget* control)
{
    // The QPointer becomes null when the widget is destroyed, which is how both closures tell that
    // the control is gone.
    QPointer<QWidget> p(control);
    return textField(
        width, [p] { return textOf(alive(p)); },
        [p](const QString& text) {
            if (p) setTextOf(p.data(), text);
        });
}

RecordField truthField(int width, std::function<bool()> save, std::function<void(bool)> restore)
{
    RecordField f;
    f.kind = FieldKind::Truth;
    f.width = width;
    f.saveTruth = std::move(save);
    f.restoreTruth = std::move(restore);
    return f;
}

RecordField optionField(int width, QRadioButton* option)
{
    QPointer<QRadioButton> p(option);
    return truthField(
        width, [p] { return alive(p)->isChecked(); },
        [p](bool on) {
            if (p) CalculatorWindow::setOption(p.data(), on);
        });
}

RecordField shownField(int width, QWidget* control)
{
    QPointer<QWidget> p(control);
    return truthField(
        width, [p] { return !alive(p)->isHidden(); },
        [p](bool shown) {
            if (p) p->setHidden(!shown);
        });
}

RecordField checkField(int width, QCheckBox* box)
{
    QPointer<QCheckBox> p(box);
    RecordField f;
    f.kind = FieldKind::CheckState;
    f.width = width;
    f.saveState = [p] { return stateNumber(alive(p)->checkState()); };
    f.restoreState = [p](int n) {
        if (!p) return;
        // A greyed state needs a tristate box, so tristate is turned on first. States 0 and 1
        // leave the tristate setting as it was.
        if (n == 2) p->setTristate(true);
        p->setCheckState(checkStateOf(n));
    };
    return f;
}

RecordField reservedField(int width)
{
    RecordField f;
    f.kind = FieldKind::Reserved;
    f.width = width;
    // Not restored, so decode never checks it and restore passes over it.
    f.restored = false;
    return f;
}

// ---------------------------------------------------------------- the record

FixedTextRecord::FixedTextRecord(std::initializer_list<RecordField> fields) : fields_(fields) {}

void FixedTextRecord::append(RecordField field) { fields_.push_back(std::move(field)); }

void FixedTextRecord::append(std::vector<RecordField> fields)
{
    for (auto& f : fields) fields_.push_back(std::move(f));
}

void FixedTextRecord::setRestoreOrder(std::vector<std::pair<int, int>> ranges)
{
    restoreRanges_ = std::move(ranges);
}

int FixedTextRecord::length() const { return offsetOf(fieldCount()); }

int FixedTextRecord::offsetOf(int index) const
{
    int offset = 0;
    // Indexes past the last field are clamped, so offsetOf(fieldCount()) is the record length. For
    // example, widths 5, 5 and 10 give offsets 0, 5 and 10 and a length of 20.
    for (int i = 0; i < index && i < fieldCount(); ++i) offset += fields_[static_cast<std::size_t>(i)].width;
    return offset;
}

QByteArray FixedTextRecord::build() const
{
    QByteArray bytes;
    bytes.reserve(length());
    // Each value is cut or padded to its field's width, so the result is exactly length() bytes
    // and field i starts at offsetOf(i). A FieldUnavailable thrown by a save closure leaves this
    // function.
    for (const RecordField& f : fields_) {
        switch (f.kind) {
        case FieldKind::Text: bytes += encodeFixedText(f.saveText(), f.width); break;
        case FieldKind::Truth: bytes += encodeFixedText(truthWord(f.saveTruth()), f.width); break;
        case FieldKind::CheckState: bytes += encodeFixedText(QString::number(f.saveState()), f.width); break;
        case FieldKind::Reserved: bytes += encodeFixedText(QString(), f.width); break;
        }
    }
    return bytes;
}

std::optional<DecodedRecord> FixedTextRecord::decode(const QByteArray& bytes) const
{
    // Bytes beyond length() are ignored, while fewer bytes fail the whole record.
    if (bytes.size() < length()) return std::nullopt;
    std::vector<bool> restoring(fields_.size(), false);
    // A field is checked only when it is in the restore sequence and marked restored, so a
    // reserved or not-restored field holding any text cannot fail Open.
    for (int i : restoreSequence()) restoring[static_cast<std::size_t>(i)] = fields_[static_cast<std::size_t>(i)].restored;
    DecodedRecord decoded;
    decoded.values.resize(fields_.size());
    int offset = 0;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
        DecodedRecord::Value& v = decoded.values[i];
        // Every field's text is decoded, restored or not, which keeps the offset in step with the
        // layout.
        v.text = decodeFixedText(bytes.mid(offset, f.width));
        offset += f.width;
        if (!restoring[i]) continue;  // a field Open does not restore cannot fail it
        if (f.kind == FieldKind::Truth) {
            const auto truth = parseTruthValue(v.text);
            // For example, a truth field holding "  Yes " trims to "Yes", which is neither word
            // nor number, so decoding fails before any control is touched. Text fields are never
            // rejected.
            if (!truth) return std::nullopt;
            v.truth = *truth;
        } else if (f.kind == FieldKind::CheckState) {
            const auto state = parseCheckState(v.text);
            if (!state) return std::nullopt;
            v.state = *state;
        }
    }
    return decoded;
}

std::vector<int> FixedTextRecord::restoreSequence() const
{
    std::vector<int> sequence;
    if (restoreRanges_.empty()) {
        for (int i = 0; i < fieldCount(); ++i) sequence.push_back(i);
        return sequence;
    }
    // Field numbers are 1-based and inclusive. Numbers outside 1 to fieldCount() are dropped, a
    // range whose first is above its last adds nothing, and a number named twice is restored
    // twice. With 160 fields, {{1, 9}, {160, 160}, {10, 159}} gives indexes 0 to 8, then 159, then
    // 9 to 158.
    for (const auto& [first, last] : restoreRanges_)
        for (int n = first; n <= last; ++n)
            if (n >= 1 && n <= fieldCount()) sequence.push_back(n - 1);
    return sequence;
}

void FixedTextRecord::restore(const DecodedRecord& decoded) const
{
    // The decoded values are indexed by field index, so they must come from decode() of this same
    // record, which gives one value per field.
    for (int i : restoreSequence()) {
        const RecordField& f = fields_[static_cast<std::size_t>(i)];
        const DecodedRecord::Value& v = decoded.values[static_cast<std::size_t>(i)];
        // A field marked not restored is passed over even when a range names it.
        if (!f.restored) continue;
        switch (f.kind) {
        case FieldKind::Text:
            // A field built without a restore closure is passed over.
            if (f.restoreText) f.restoreText(v.text);
            break;
        case FieldKind::Truth:
            if (f.restoreTruth) f.restoreTruth(v.truth);
            break;
        case FieldKind::CheckState:
            if (f.restoreState) f.restoreState(v.state);
            break;
        case FieldKind::Reserved: break;
        }
    }
}

}  // namespace zorva
