// The help pages of the gas piping windows.
#pragma once

#include "common/help_form.h"

namespace zorva::gas_piping {

HelpContent medtext1Content();     // "Medtext1", the medical gas pipe sizer
HelpContent medtext2Content();     // "Medtext2", its flow calculator and results
HelpContent medAddTextContent();   // "frmMedAddText", the medical gas flow calculator
HelpContent gastextContent();      // "Gastext", the fuel gas pipe sizer

}  // namespace zorva::gas_piping
