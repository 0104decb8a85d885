// The kitchen hot water loads window's data file: its record, bound to its
// controls, and Open and Save As.
#include <initializer_list>

#include "heating_loads/frmkitchen2.h"

namespace zorva {

FixedTextRecord frmkitchen2::record()
{
    constexpr int kProject = 20, kProjectName = 40, kValue = 8, kName = 20, kFlag = 10;
    FixedTextRecord r{
        textField(kProject, Text20),       //  1    0  date
        textField(kProject, Text22),       //  2   20  project number
        textField(kProjectName, Text21),   //  3   40  project name
    };
    // 4 to 12 (80): quantities of rows 1 to 9; 13 to 21 (152): their rates.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3[0], Text4, Text5, Text6, Text7, Text8, Text17,
                                                      Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo1, Combo8,
                                                      Combo19, Text9, Text10, Text11[0], Text12[0]})
        r.append(textField(kValue, w));  // 22 to 25 (224): quantities of rows 10 to 13
    r.append(textField(kName, Text13[1]));    // 26  256  user row 1 name
    r.append(textField(kValue, Text27));      // 27  276  Q x DF, first copy
    r.append(textField(kValue, Text28));      // 28  284
    r.append(textField(kValue, Text11[1]));   // 29  292  user row 1 quantity
    r.append(textField(kName, Text14[1]));    // 30  300  user row 2
    r.append(textField(kValue, Text12[1]));   // 31  320
    r.append(textField(kName, Text13[2]));    // 32  328  user row 3
    r.append(textField(kValue, Text11[2]));   // 33  348
    r.append(textField(kName, Text14[2]));    // 34  356  user row 4
    r.append(textField(kValue, Text12[2]));   // 35  376
    // 36 to 59 (384): rates of rows 10 to 13 and the user rows, the total, the
    // input variables and the results.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo9,    Combo10,   Combo12,   Combo13,    Text15[1],
                                                      Text15[0], Text15[3], Text15[2], Text16,     Combo20,
                                                      Combo11[0], Combo14,  Combo21,   Combo22,    Combo23,
                                                      Text18[4], Text18[0], Text18[5], Text19,     Text23,
                                                      Text24,    Text18[7], Text18[1], Text18[8]})
        r.append(textField(kValue, w));
    r.append(textField(kName, Text26));       // 60  576  heater label
    // 61 to 78 (596): unit captions.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label11[0], Label11[1], Label11[2],  Label11[3],  Label11[4],  Label11[5],  Label11[6],  Label11[7], Label14,
             Label11[8], Label11[9], Label11[10], Label11[11], Label11[13], Label11[12], Label11[17], Label11[14],
             Label11[16]})
        r.append(textField(kFlag, w));
    // 79 to 83 (776): whether the storage inputs are shown.
    for (QWidget* w : std::initializer_list<QWidget*>{Label21[3], Combo14, Label17[3], Label29, Combo21})
        r.append(shownField(kFlag, w));
    r.append(optionField(kFlag, Option1));    // 84  826  "Storage"
    r.append(optionField(kFlag, Option2));    // 85  836  "Instantaneous /Semi-instaneous"
    r.append(reservedField(kFlag));           // 86  846
    r.append(textField(kFlag, Text27));       // 87  856  Q x DF, second copy (wins on Open)
    r.append(textField(kFlag, Text28));       // 88  866
    r.append(shownField(kFlag, Frame2));      // 89  876  the storage frame
    // Open applies the captions after the copies of 27 and 28, selects the mode
    // (whose handler may replace rates and captions) and then the last fields.
    r.setRestoreOrder({{1, 26}, {29, 60}, {27, 28}, {61, 85}, {87, 89}});
    return r;
}

void frmkitchen2::Open_Click()
{
    openingFile_ = true;
    store_.open([this] { return record(); });
    openingFile_ = false;
}

void frmkitchen2::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
