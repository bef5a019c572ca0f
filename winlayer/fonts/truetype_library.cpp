// stb_truetype's implementation, compiled once (without the project's
// warnings: it is Debian's code, not ours).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
