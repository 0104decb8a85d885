// The project fixture counts data file: the record layout, Open and Save As.
#include "water_demand/frmFixture.h"

namespace zorva {

FixedTextRecord frmFixture::record()
{
    // Field contents in the order of the file. The right panel's quantity
    // places 4 to 11 (fields 61 to 68) hold copies of other boxes and Glassware
    // Washer unit box 1 has no field (89 repeats Clinic Sinks unit box 2): the
    // layout of the files already written, kept as it is. Open applies the
    // file's unit mode (fields 127 and 128) first, with its captions, shown
    // states and unit values, and only then restores fields 1 to 126, so that
    // revised unit values and the totals come back as saved.
    FixedTextRecord r{
        //                                       no. offset
        textField(8, TEXT2[20]),                 //   1     0  Water Closet - Tank quantity
        textField(8, Text3[44]),                 //   2     8  Water Closet - Public FV quantity
        textField(8, TEXT2[19]),                 //   3    16  Water Closet - Private FV quantity
        textField(8, Text3[45]),                 //   4    24  Urinal quantity
        textField(8, TEXT2[18]),                 //   5    32  Lavatory - Public quantity
        textField(8, Text3[46]),                 //   6    40  Lavatory - Private quantity
        textField(8, TEXT2[17]),                 //   7    48  Single Faucet Sink quantity
        textField(8, Text3[47]),                 //   8    56  Pot/Pan Sink quantity
        textField(8, TEXT2[27]),                 //   9    64  Private Showers quantity
        textField(8, TEXT2[16]),                 //  10    72  Public Showers quantity
        textField(8, TEXT2[21]),                 //  11    80  Mop Receptor quantity
        textField(8, Text3[43]),                 //  12    88  Service Sink quantity
        textField(8, Text3[50]),                 //  13    96  Residential Washer quantity
        textField(8, TEXT2[14]),                 //  14   104  Hydrotherapy Tubs quantity
        textField(8, TEXT2[12]),                 //  15   112  Res. Dishwasher quantity
        textField(8, TEXT2[26]),                 //  16   120  Sterilizers quantity
        textField(8, TEXT2[42]),                 //  17   128  Bath Tubs quantity
        textField(8, TEXT2[46]),                 //  18   136  Clinic Sinks quantity
        textField(8, TEXT2[67]),                 //  19   144  left user row 1 quantity
        textField(8, TEXT2[36]),                 //  20   152  Water Closet - Tank unit box 1
        textField(8, Text3[58]),                 //  21   160  Water Closet - Public FV unit box 1
        textField(8, TEXT2[37]),                 //  22   168  Water Closet - Private FV unit box 1
        textField(8, Text3[59]),                 //  23   176  Urinal unit box 1
        textField(8, TEXT2[38]),                 //  24   184  Lavatory - Public unit box 1
        textField(8, Text3[60]),                 //  25   192  Lavatory - Private unit box 1
        textField(8, TEXT2[39]),                 //  26   200  Single Faucet Sink unit box 1
        textField(8, Text3[61]),                 //  27   208  Pot/Pan Sink unit box 1
        textField(8, Text3[64]),                 //  28   216  Private Showers unit box 1
        textField(8, TEXT2[40]),                 //  29   224  Public Showers unit box 1
        textField(8, TEXT2[35]),                 //  30   232  Mop Receptor unit box 1
        textField(8, Text3[57]),                 //  31   240  Service Sink unit box 1
        textField(8, Text3[68]),                 //  32   248  Residential Washer unit box 1
        textField(8, TEXT2[43]),                 //  33   256  Hydrotherapy Tubs unit box 1
        textField(8, TEXT2[47]),                 //  34   264  Res. Dishwasher unit box 1
        textField(8, TEXT2[48]),                 //  35   272  Sterilizers unit box 1
        textField(8, TEXT2[51]),                 //  36   280  Bath Tubs unit box 1
        textField(8, TEXT2[53]),                 //  37   288  Clinic Sinks unit box 1
        textField(8, TEXT2[68]),                 //  38   296  left user row 1 unit box 1
        textField(8, TEXT2[6]),                  //  39   304  Water Closet - Tank unit box 2
        textField(8, Text3[6]),                  //  40   312  Water Closet - Public FV unit box 2
        textField(8, TEXT2[5]),                  //  41   320  Water Closet - Private FV unit box 2
        textField(8, Text3[5]),                  //  42   328  Urinal unit box 2
        textField(8, TEXT2[4]),                  //  43   336  Lavatory - Public unit box 2
        textField(8, Text3[4]),                  //  44   344  Lavatory - Private unit box 2
        textField(8, TEXT2[3]),                  //  45   352  Single Faucet Sink unit box 2
        textField(8, Text3[3]),                  //  46   360  Pot/Pan Sink unit box 2
        textField(8, TEXT2[13]),                 //  47   368  Private Showers unit box 2
        textField(8, TEXT2[2]),                  //  48   376  Public Showers unit box 2
        textField(8, TEXT2[7]),                  //  49   384  Mop Receptor unit box 2
        textField(8, Text3[7]),                  //  50   392  Service Sink unit box 2
        textField(8, Text3[0]),                  //  51   400  Residential Washer unit box 2
        textField(8, TEXT2[0]),                  //  52   408  Hydrotherapy Tubs unit box 2
        textField(8, TEXT2[49]),                 //  53   416  Res. Dishwasher unit box 2
        textField(8, TEXT2[50]),                 //  54   424  Sterilizers unit box 2
        textField(8, TEXT2[52]),                 //  55   432  Bath Tubs unit box 2
        textField(8, TEXT2[54]),                 //  56   440  Clinic Sinks unit box 2
        textField(8, TEXT2[69]),                 //  57   448  left user row 1 unit box 2
        textField(8, TEXT2[28]),                 //  58   456  Wall Hydrant quantity
        textField(8, Text3[28]),                 //  59   464  Can Wash quantity
        textField(8, Text3[2]),                  //  60   472  Drinking Fountain quantity
        textField(8, TEXT2[41]),                 //  61   480  Scrub Sink (ea. Station) unit box 1, copy of field 80
        textField(8, TEXT2[67]),                 //  62   488  left user row 1 quantity, copy of field 19
        textField(8, TEXT2[30]),                 //  63   496  Silver Washer unit box 1, copy of field 82
        textField(8, TEXT2[31]),                 //  64   504  Dish Soak Sink unit box 1, copy of field 84
        textField(8, TEXT2[31]),                 //  65   512  Dish Soak Sink unit box 1, copy of field 84
        textField(8, Text3[52]),                 //  66   520  Kettle Faucet unit box 1, copy of field 85
        textField(8, TEXT2[32]),                 //  67   528  Pre-Rinse Unit unit box 1, copy of field 86
        textField(8, Text3[53]),                 //  68   536  Pot/Pan Washer unit box 1, copy of field 87
        textField(8, TEXT2[23]),                 //  69   544  Hot Food Wells quantity
        textField(8, TEXT2[29]),                 //  70   552  Glassware Washer quantity
        textField(8, Text3[25]),                 //  71   560  Coffee Urn quantity
        textField(8, TEXT2[55]),                 //  72   568  Ice Maker quantity
        textField(8, TEXT2[56]),                 //  73   576  Vegetable Sink quantity
        textField(8, TEXT2[57]),                 //  74   584  Steam Table quantity
        textField(8, TEXT2[58]),                 //  75   592  Combo Fixtures quantity
        textField(8, TEXT2[70]),                 //  76   600  right user row 1 quantity
        textField(8, TEXT2[34]),                 //  77   608  Wall Hydrant unit box 1
        textField(8, Text3[56]),                 //  78   616  Can Wash unit box 1
        textField(8, Text3[1]),                  //  79   624  Drinking Fountain unit box 1
        textField(8, TEXT2[41]),                 //  80   632  Scrub Sink (ea. Station) unit box 1
        textField(8, Text3[67]),                 //  81   640  Food WasteGrinder unit box 1
        textField(8, TEXT2[30]),                 //  82   648  Silver Washer unit box 1
        textField(8, Text3[51]),                 //  83   656  Vegetable Peeler unit box 1
        textField(8, TEXT2[31]),                 //  84   664  Dish Soak Sink unit box 1
        textField(8, Text3[52]),                 //  85   672  Kettle Faucet unit box 1
        textField(8, TEXT2[32]),                 //  86   680  Pre-Rinse Unit unit box 1
        textField(8, Text3[53]),                 //  87   688  Pot/Pan Washer unit box 1
        textField(8, TEXT2[33]),                 //  88   696  Hot Food Wells unit box 1
        textField(8, TEXT2[54]),                 //  89   704  Clinic Sinks unit box 2, copy of field 56
        textField(8, Text3[55]),                 //  90   712  Coffee Urn unit box 1
        textField(8, TEXT2[59]),                 //  91   720  Ice Maker unit box 1
        textField(8, TEXT2[60]),                 //  92   728  Vegetable Sink unit box 1
        textField(8, TEXT2[61]),                 //  93   736  Steam Table unit box 1
        textField(8, TEXT2[62]),                 //  94   744  Combo Fixtures unit box 1
        textField(8, TEXT2[71]),                 //  95   752  right user row 1 unit box 1
        textField(8, TEXT2[44]),                 //  96   760  Wall Hydrant unit box 2
        textField(8, Text3[14]),                 //  97   768  Can Wash unit box 2
        textField(8, Text3[8]),                  //  98   776  Drinking Fountain unit box 2
        textField(8, TEXT2[1]),                  //  99   784  Scrub Sink (ea. Station) unit box 2
        textField(8, TEXT2[8]),                  // 100   792  Food WasteGrinder unit box 2
        textField(8, Text3[12]),                 // 101   800  Silver Washer unit box 2
        textField(8, TEXT2[11]),                 // 102   808  Vegetable Peeler unit box 2
        textField(8, Text3[11]),                 // 103   816  Dish Soak Sink unit box 2
        textField(8, Text3[10]),                 // 104   824  Kettle Faucet unit box 2
        textField(8, TEXT2[10]),                 // 105   832  Pre-Rinse Unit unit box 2
        textField(8, Text3[9]),                  // 106   840  Pot/Pan Washer unit box 2
        textField(8, TEXT2[9]),                  // 107   848  Hot Food Wells unit box 2
        textField(8, TEXT2[45]),                 // 108   856  Glassware Washer unit box 2
        textField(8, Text3[15]),                 // 109   864  Coffee Urn unit box 2
        textField(8, TEXT2[63]),                 // 110   872  Ice Maker unit box 2
        textField(8, TEXT2[64]),                 // 111   880  Vegetable Sink unit box 2
        textField(8, TEXT2[65]),                 // 112   888  Steam Table unit box 2
        textField(8, TEXT2[66]),                 // 113   896  Combo Fixtures unit box 2
        textField(8, TEXT2[72]),                 // 114   904  right user row 1 unit box 2
        textField(20, Text4),                    // 115   912  Date (project information)
        textField(80, Text5),                    // 116   932  Project Name
        textField(20, Text6),                    // 117  1012  Project Number
        textField(8, Text1[2]),                  // 118  1032  TOTAL SUPPLY UNITS
        textField(8, Text1[0]),                  // 119  1040  ESTIMATED DEMAND (From Hunters Curve), gpm
        textField(8, Text9),                     // 120  1048  HVAC DEMAND, gpm
        textField(8, Text10),                    // 121  1056  IRRIGATION DEMAND, gpm
        textField(8, Text11),                    // 122  1064  OTHER DEMANDS, gpm
        textField(8, Text12),                    // 123  1072  TOTAL BLDG. WATER DEMAND, gpm
        textField(8, Text1[1]),                  // 124  1080  TOTAL DRAINAGE UNITS
        textField(8, Text7),                     // 125  1088  left user row 1 name
        textField(8, Text8),                     // 126  1096  right user row 1 name
        // 127  1104  SFU/DFU mode selected
        truthField(8, [this] { return Option1->isChecked(); },
                   [this](bool on) { restoreModeOption(Option1, on); }),
        // 128  1112  HW/CW mode selected
        truthField(8, [this] { return Option2->isChecked(); },
                   [this](bool on) { restoreModeOption(Option2, on); }),
        shownField(8, Frame2[0]),                // 129  1120  Results frame shown
        shownField(8, Label35),                  // 130  1128  "TOTAL CW SFU's" label shown
        shownField(8, Label36),                  // 131  1136  "TOTAL HW SFU's" label shown
        shownField(8, Text13),                   // 132  1144  TOTAL CW SFU's box shown
        shownField(8, Text14),                   // 133  1152  TOTAL HW SFU's box shown
        textField(8, Text13),                    // 134  1160  TOTAL CW SFU's value
        textField(8, Text14),                    // 135  1168  TOTAL HW SFU's value
        textField(8, Label29[2]),                // 136  1176  left panel unit box 1 heading
        textField(8, Label29[4]),                // 137  1184  left panel unit box 2 heading
        textField(8, Label29[3]),                // 138  1192  right panel unit box 1 heading
        textField(8, Label29[5]),                // 139  1200  right panel unit box 2 heading
        shownField(8, Command3),                 // 140  1208  button "Send Flow Info. to Street Pressure Analylsis Form" shown
        shownField(8, Command4),                 // 141  1216  button "Send Flow Information to Booster Pump Form" shown
        textField(8, Text15),                    // 142  1224  left user row 2 quantity
        textField(8, Text16),                    // 143  1232  left user row 3 quantity
        textField(8, Text17),                    // 144  1240  left user row 4 quantity
        textField(30, Text18),                   // 145  1248  left user row 2 name
        textField(30, Text19),                   // 146  1278  left user row 3 name
        textField(30, Text20),                   // 147  1308  left user row 4 name
        textField(8, Text21),                    // 148  1338  left user row 2 unit box 1
        textField(8, Text22),                    // 149  1346  left user row 3 unit box 1
        textField(8, Text23),                    // 150  1354  left user row 4 unit box 1
        textField(8, Text24),                    // 151  1362  left user row 2 unit box 2
        textField(8, Text25),                    // 152  1370  left user row 3 unit box 2
        textField(8, Text26),                    // 153  1378  left user row 4 unit box 2
        textField(8, Text27),                    // 154  1386  right user row 2 quantity
        textField(8, Text28),                    // 155  1394  right user row 3 quantity
        textField(8, Text29),                    // 156  1402  right user row 4 quantity
        textField(30, Text30),                   // 157  1410  right user row 2 name
        textField(30, Text31),                   // 158  1440  right user row 3 name
        textField(30, Text32),                   // 159  1470  right user row 4 name
        textField(8, Text33),                    // 160  1500  right user row 2 unit box 1
        textField(8, Text34),                    // 161  1508  right user row 3 unit box 1
        textField(8, Text35),                    // 162  1516  right user row 4 unit box 1
        textField(8, Text36),                    // 163  1524  right user row 2 unit box 2
        textField(8, Text37),                    // 164  1532  right user row 3 unit box 2
        textField(8, Text38),                    // 165  1540  right user row 4 unit box 2
        textField(8, TEXT2[15]),                 // 166  1548  Scrub Sink (ea. Station) quantity
        textField(8, TEXT2[22]),                 // 167  1556  Food WasteGrinder quantity
        textField(8, Text3[38]),                 // 168  1564  Silver Washer quantity
        textField(8, TEXT2[25]),                 // 169  1572  Vegetable Peeler quantity
        textField(8, Text3[39]),                 // 170  1580  Dish Soak Sink quantity
        textField(8, Text3[40]),                 // 171  1588  Kettle Faucet quantity
        textField(8, TEXT2[24]),                 // 172  1596  Pre-Rinse Unit quantity
        textField(8, Text3[41]),                 // 173  1604  Pot/Pan Washer quantity
        textField(8, Text39),                    // 174  1612  Bathroom Groups quantity
        textField(8, Text40),                    // 175  1620  Bathroom Groups unit box 1
        textField(8, Text41),                    // 176  1628  Bathroom Groups unit box 2
        textField(8, Text42),                    // 177  1636  right user row 5 quantity
        textField(30, Text43),                   // 178  1644  right user row 5 name
        textField(8, Text44),                    // 179  1674  right user row 5 unit box 1
        textField(8, Text45),                    // 180  1682  right user row 5 unit box 2
    };
    r.setRestoreOrder({{127, 128}, {1, 126}, {129, 180}});
    return r;
}

void frmFixture::cmdOpen_Click() { store_.open([this] { return record(); }); }

void frmFixture::cmdSave_Click() { store_.saveAs(record()); }

}  // namespace zorva
