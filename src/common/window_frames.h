// The frames of the calculator and tabulation windows: caption, client area in
// twips and the few frame variants. Held once here; each window looks up its own.
#pragma once

#include <string_view>
#include <vector>

namespace zorva {

struct WindowFrame {
    const char* name;
    const char* caption;
    int clientWidthTw;
    int clientHeightTw;
    bool resizable = false;    // fixed single border unless set
    bool minimizeBox = true;
    bool centred = true;       // false: position chosen by the system
};

// Throws std::out_of_range for a name that is not in the table.
const WindowFrame& windowFrame(std::string_view name);
// Every window of the table, in table order.
std::vector<const char*> windowFrameNames();

}  // namespace zorva
