// The building hot water loads window's data file: its record, bound to its
// controls, and Open and Save As.
#include <initializer_list>

#include "heating_loads/frmheater.h"

namespace zorva {

FixedTextRecord frmheater::record()
{
    constexpr int kNameWidth = 40, kLongWidth = 20, kWidth = 8;
    const auto t = [](QWidget* w) { return textField(kWidth, w); };
    const auto wide = [](QWidget* w) { return textField(kLongWidth, w); };
    FixedTextRecord r{
        wide(Text22), wide(Text24), textField(kNameWidth, Text23),
        t(Text1), t(Text2[0]), t(Text3), t(Text4), t(Text5), t(Text6), t(Text7), t(Text8), t(Text17),
        t(Combo2), t(Combo3), t(Combo4), t(Combo5), t(Combo6), t(Combo7), t(Combo1), t(Combo8), t(Combo19),
        t(Text9), t(Text10), t(Text11[0]), t(Text12[0]),
        wide(Text13[1]), t(Text31), t(Text32), t(Text11[1]),               // 26-29
        wide(Text14[1]), t(Text12[1]), wide(Text13[2]), t(Text11[2]),      // 30-33
        wide(Text14[2]), t(Text12[2]),                                     // 34-35
        t(Combo9), t(Combo10), t(Combo12), t(Combo13),                     // 36-39
        t(Text15[1]), t(Text15[0]), t(Text15[3]), t(Text15[2]),            // 40-43 user rates, rows 1 to 4
        t(Text16), t(Combo20), t(Combo11[0]), t(Combo14), t(Combo21), t(Combo22), t(Combo23),  // 44-50
        t(Text18[4]), t(Text21), t(Text18[0]), t(Text28),                  // 51-54
        t(Text19), t(Text25), t(Text27), t(Text26),                        // 55-58
        t(Text18[7]), t(Text20), t(Text18[1]), t(Text29),                  // 59-62
        wide(Text30),                                                      // 63
    };
    // 64-82: the unit captions, "Bathtubs" twice, the third user row's LABEL14
    // where Label11(15) would stand.
    for (int i = 0; i <= 14; ++i) {
        r.append(t(Label11[static_cast<std::size_t>(i)]));
        if (i == 5) r.append(t(Label11[5]));
    }
    r.append(t(LABEL14));
    r.append(t(Label11[16]));
    r.append(t(Label11[17]));
    // 83-94: the mode and what it shows.
    r.append(optionField(kWidth, Option1));
    r.append(optionField(kWidth, Option2));
    for (QWidget* w : std::initializer_list<QWidget*>{Command6, Label33, Combo14, Label17[3], Label29, Combo21, Label30,
                                                      Combo22, Frame2, Text33})
        r.append(shownField(kWidth, w));
    // 95-97.
    r.append(t(Text33));
    r.append(t(Text34));
    r.append(t(Combo15));
    return r;
}

void frmheater::SaveAs_Click() { store_.saveAs(record()); }

void frmheater::Open_Click()
{
    openingFile_ = true;
    const bool opened = store_.open([this] { return record(); });
    openingFile_ = false;
    // The bathroom group's unit has no field: it follows the other rows' units.
    if (opened && (Option1->isChecked() || Option2->isChecked())) Label11[18]->setText(Label11[16]->text());
}

}  // namespace zorva
