#include "face_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace winlayer::fonts {

namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";

// The classic Windows names that fontconfig does not alias to a metric-
// compatible face, with the free face that stands in for them.
struct ClassicName {
    const char* name;
    const char* family;
};
constexpr ClassicName kClassicNames[] = {
    {"System", kSans},       {"MS Sans Serif", kSans}, {"MS Shell Dlg", kSans},  {"MS Shell Dlg 2", kSans},
    {"Microsoft Sans Serif", kSans}, {"Tahoma", kSans}, {"MS Serif", kSerif},    {"Courier", kMono},
    {"Fixedsys", kMono},     {"Terminal", kMono},
};

bool SameName(const std::string& a, const char* b) {
    const std::string other(b);
    return std::equal(a.begin(), a.end(), other.begin(), other.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                  std::tolower(static_cast<unsigned char>(y)); });
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

FcConfig* Config() {
    static FcConfig* config = FcInitLoadConfigAndFonts();
    return config;
}

// fontconfig's best match for the family at the weight and slant asked for.
Pattern Match(const std::string& family, int weight, bool italic) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(Config(), pattern.get(), &result));
}

std::string FamilyOf(const Pattern& match) {
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
        return {};
    }
    return reinterpret_cast<const char*>(family);
}

const char* DefaultFamily(uint8_t pitchAndFamily) {
    const int family = pitchAndFamily & 0xF0;
    if ((pitchAndFamily & 3) == 1 || family == 0x30) {  // FIXED_PITCH, FF_MODERN
        return kMono;
    }
    return family == 0x10 ? kSerif : kSans;  // FF_ROMAN
}

// The family that stands for the request's face name.
std::string ChosenFamily(const FontRequest& request, int weight) {
    const std::string& face = request.face;
    if (face.empty()) {
        return DefaultFamily(request.pitchAndFamily);
    }
    for (const ClassicName& classic : kClassicNames) {
        if (SameName(face, classic.name)) {
            return classic.family;
        }
    }
    // fontconfig answers every name; its answer stands only when it is the
    // face itself or differs from what it gives for a name it does not know
    // (a metric alias such as Arial's).
    const std::string matched = FamilyOf(Match(face, weight, request.italic));
    if (matched.empty()) {
        return DefaultFamily(request.pitchAndFamily);
    }
    if (SameName(matched, face.c_str())) {
        return matched;
    }
    const std::string unknown = FamilyOf(Match("winlayer-no-such-face", weight, request.italic));
    return matched != unknown ? matched : DefaultFamily(request.pitchAndFamily);
}

}  // namespace

std::optional<FaceFile> MatchFace(const FontRequest& request) {
    if (Config() == nullptr) {
        return std::nullopt;
    }
    const int weight = request.weight <= 0 ? 400 : std::min(request.weight, 1000);
    const Pattern match = Match(ChosenFamily(request, weight), weight, request.italic);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FaceFile face{reinterpret_cast<const char*>(file), 0, FamilyOf(match)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    int matchedWeight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
    face.emboldened = weight >= 600 && matchedWeight < FC_WEIGHT_DEMIBOLD;
    face.slanted = request.italic && slant == FC_SLANT_ROMAN;
    return face;
}

}  // namespace winlayer::fonts
