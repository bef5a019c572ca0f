// The ANSI code page (Windows-1252): the Unicode character each byte stands for.
#pragma once

#include <cstdint>

namespace winlayer::fonts {

char32_t UnicodeOfAnsi(uint8_t byte);

}  // namespace winlayer::fonts
