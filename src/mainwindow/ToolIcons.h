#pragma once

#include <QIcon>

// The pictures of the tool bar's buttons, painted in code.
namespace ToolIcons {

QIcon printer();
QIcon saveText();
QIcon saveMatrices();
QIcon exportResults();
QIcon loadMatrices();
QIcon strand();
QIcon bible();
QIcon help();
QIcon about();
QIcon statistics();
QIcon texts();

} // namespace ToolIcons
