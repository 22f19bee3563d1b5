#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The one boundary between the engine's Windows-1252 texts and the window's QStrings.
namespace Cp1252Text {

QString toQt(std::string_view text);
QStringList toQt(const std::vector<std::string>& lines);
// Characters the code page cannot hold are dropped; the term entry's key filter lets none of them in.
std::string fromQt(const QString& text);

} // namespace Cp1252Text
