#include "gui/laf/OvCLAF_Fonts.h"
#include "gui/laf/OvCLAF_Style.h"

#include <BinaryData.h>

#include <mutex>

namespace
{
enum class Face { regular, bold, thin, medium, semiBold, logo, numb };

// Each face is made from the embedded font data on its first request, by
// whichever thread gets there first, and then kept until the process ends.
juce::Typeface::Ptr sharedFace (Face face)
{
    struct Holder
    {
        const char* data;
        int size;
        std::once_flag once;
        juce::Typeface::Ptr typeface;
    };

    static Holder holders[] = {
        { BinaryData::Exo2Regular_ttf, BinaryData::Exo2Regular_ttfSize, {}, {} },
        { BinaryData::Exo2Bold_ttf, BinaryData::Exo2Bold_ttfSize, {}, {} },
        { BinaryData::Exo2Thin_ttf, BinaryData::Exo2Thin_ttfSize, {}, {} },
        { BinaryData::Exo2Medium_ttf, BinaryData::Exo2Medium_ttfSize, {}, {} },
        { BinaryData::Exo2SemiBold_ttf, BinaryData::Exo2SemiBold_ttfSize, {}, {} },
        { BinaryData::MograRegular_ttf, BinaryData::MograRegular_ttfSize, {}, {} },
        { BinaryData::ChelseaMarketRegular_ttf, BinaryData::ChelseaMarketRegular_ttfSize, {}, {} },
    };

    auto& h = holders[(size_t) face];
    std::call_once (h.once, [&h] { h.typeface = juce::Typeface::createSystemTypefaceFor (h.data, (size_t) h.size); });
    return h.typeface;
}
} // namespace

void preloadEmbeddedTypefaces()
{
    for (auto face : { Face::regular, Face::bold, Face::thin, Face::medium, Face::semiBold, Face::logo, Face::numb })
        sharedFace (face);
}

juce::Typeface::Ptr getRegFont()
{
    return sharedFace (Face::regular);
}

juce::Typeface::Ptr getBoldFont()
{
    return sharedFace (Face::bold);
}

juce::Typeface::Ptr getEmbeddedTypefaceForName (const juce::String& name)
{
    using namespace OvStyle::Faces;

    if (name == thin)      return sharedFace (Face::thin);
    if (name == light)     return getRegFont();   // the regular face stands in for the light one
    if (name == regular)   return getRegFont();
    if (name == medium)    return sharedFace (Face::medium);
    if (name == semiBold)  return sharedFace (Face::semiBold);
    if (name == bold)      return getBoldFont();
    if (name == black)     return getBoldFont();  // and the bold face for the black one
    if (name == logo)      return sharedFace (Face::logo);
    if (name == numb)      return sharedFace (Face::numb);

    return getRegFont();
}
