// The order in which Tab moves the focus through a window's controls, found by
// pressing Tab in the window as the engineer would.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

namespace zorva::test {

// Puts the focus on `first` in its (active) window and presses Tab count - 1
// times: the objectNames of the focused controls in turn, `first` included. A
// combo box's edit field stands for its combo box.
QStringList tabWalk(QWidget* first, int count);

// Tab pressed from the first control of `order` reaches each of the others in
// turn.
void expectTabOrder(QWidget* window, const std::vector<const char*>& order);

}  // namespace zorva::test
