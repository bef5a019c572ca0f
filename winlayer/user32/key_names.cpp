// GetKeyNameTextA: the names Wine gives the keys of the layer's key table on
// a US keyboard, by set-1 scan code and extended bit (lParam bits 16-24).
#include <windows.h>

#include <cstdint>
#include <algorithm>
#include <cstring>

namespace {

// A key is identified by the pair of scan code and extended flag, since one scan code can stand
// for two keys: 0x48 is "KP_Up" without the flag and "Up" with it.
struct KeyName {
    uint8_t scanCode;
    bool extended;
    const char* name;
};

// Each pair appears once, so the order of rows does not matter to the search. A key that has the
// same name in both forms, such as "Control" at 0x1D, still needs a row for each, because the
// lookup compares the flag exactly. F13 to F24 are in the layer's key table but have no row here,
// so they yield 0.
constexpr KeyName kNames[] = {
    {0x01, false, "Escape"},    {0x02, false, "1"},           {0x03, false, "2"},
    {0x04, false, "3"},         {0x05, false, "4"},           {0x06, false, "5"},
    {0x07, false, "6"},         {0x08, false, "7"},           {0x09, false, "8"},
    {0x0A, false, "9"},         {0x0B, false, "0"},           {0x0C, false, "-"},
    {0x0D, false, "="},         {0x0E, false, "BackSpace"},   {0x0F, false, "Tab"},
    {0x10, false, "Q"},         {0x11, false, "W"},           {0x12, false, "E"},
    {0x13, false, "R"},         {0x14, false, "T"},           {0x15, false, "Y"},
    {0x16, false, "U"},         {0x17, false, "I"},           {0x18, false, "O"},
    {0x19, false, "P"},         {0x1A, false, "["},           {0x1B, false, "]"},
    {0x1C, false, "Return"},    {0x1C, true, "KP_Enter"},     {0x1D, false, "Control"},
    {0x1D, true, "Control"},    {0x1E, false, "A"},           {0x1F, false, "S"},
    {0x20, false, "D"},         {0x21, false, "F"},           {0x22, false, "G"},
    {0x23, false, "H"},         {0x24, false, "J"},           {0x25, false, "K"},
    {0x26, false, "L"},         {0x27, false, ";"},           {0x28, false, "'"},
    {0x29, false, "`"},         {0x2A, false, "Shift"},       {0x2B, false, "\\"},
    {0x2C, false, "Z"},         {0x2D, false, "X"},           {0x2E, false, "C"},
    {0x2F, false, "V"},         {0x30, false, "B"},           {0x31, false, "N"},
    {0x32, false, "M"},         {0x33, false, ","},           {0x34, false, "."},
    {0x35, false, "/"},         {0x35, true, "KP_Divide"},    {0x36, false, "Shift"},
    {0x37, false, "KP_Multiply"}, {0x37, true, "Print"},      {0x38, false, "Alt"},
    {0x38, true, "Alt"},        {0x39, false, "space"},       {0x3A, false, "Caps_Lock"},
    {0x3B, false, "F1"},        {0x3C, false, "F2"},          {0x3D, false, "F3"},
    {0x3E, false, "F4"},        {0x3F, false, "F5"},          {0x40, false, "F6"},
    {0x41, false, "F7"},        {0x42, false, "F8"},          {0x43, false, "F9"},
    {0x44, false, "F10"},       {0x45, false, "Pause"},       {0x45, true, "Num_Lock"},
    {0x46, false, "Scroll_Lock"}, {0x47, false, "KP_Home"},   {0x47, true, "Home"},
    {0x48, false, "KP_Up"},     {0x48, true, "Up"},           {0x49, false, "KP_Prior"},
    {0x49, true, "Prior"},      {0x4A, false, "KP_Subtract"}, {0x4B, false, "KP_Left"},
    {0x4B, true, "Left"},       {0x4C, false, "KP_Begin"},    {0x4D, false, "KP_Right"},
    {0x4D, true, "Right"},      {0x4E, false, "KP_Add"},      {0x4F, false, "KP_End"},
    {0x4F, true, "End"},        {0x50, false, "KP_Down"},     {0x50, true, "Down"},
    {0x51, false, "KP_Next"},   {0x51, true, "Next"},         {0x52, false, "KP_Insert"},
    {0x52, true, "Insert"},     {0x53, false, "KP_Delete"},   {0x53, true, "Delete"},
    {0x56, false, "<"},         {0x57, false, "F11"},         {0x58, false, "F12"},
    {0x5B, true, "Super_L"},    {0x5C, true, "Super_R"},      {0x5D, true, "Menu"},
};

}  // namespace

// Copies as much of the name as fits with its terminating zero; returns the
// characters copied, 0 for a key without a name or no room.
int WINAPI GetKeyNameTextA(LONG lParam, LPSTR lpString, int cchSize) {
    // Taken as unsigned so that an lParam with bit 31 set, as in a key release, shifts without
    // sign extension. For example 0x01480001 gives scan code 0x48 with the extended bit set, which
    // is "Up".
    const uint32_t bits = static_cast<uint32_t>(lParam);
    // The narrowing cast keeps bits 16-23 and drops the extended bit and the flags above it.
    const uint8_t scanCode = static_cast<uint8_t>(bits >> 16);
    const bool extended = (bits & (1u << 24)) != 0;
    // This must come before the first write, and before cchSize - 1 is turned into a size_t below,
    // where a negative value would become a huge length.
    if (lpString == nullptr || cchSize <= 0) {
        return 0;
    }
    // A key without a name leaves the caller an empty string and not the buffer's old contents.
    lpString[0] = '\0';
    for (const KeyName& key : kNames) {
        if (key.scanCode == scanCode && key.extended == extended) {
            // One character is kept back for the terminator: "Escape" with cchSize 4 becomes "Esc"
            // and returns 3, while cchSize 1 leaves an empty string and returns 0.
            const size_t length = std::min(std::strlen(key.name), static_cast<size_t>(cchSize - 1));
            std::memcpy(lpString, key.name, length);
            lpString[length] = '\0';
            return static_cast<int>(length);
        }
    }
    return 0;
}
