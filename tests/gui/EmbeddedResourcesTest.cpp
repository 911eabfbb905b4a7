// The embedded fonts, their licence texts and the icon data.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Fonts.h"
#include "resources/OvKeva_IconData.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
// The parent of the directory named by OVKEVA_TEST_SOURCE_DIR; every on-disk path below is
// resolved from it.
juce::File repositoryRoot()
{
    return juce::File (OVKEVA_TEST_SOURCE_DIR).getParentDirectory();
}

// Resolves a path inside the installed font packages under node_modules, so the byte comparison
// reads each package's own file rather than a copy.
juce::File fontPackageFile (const juce::String& relativePath)
{
    return repositoryRoot().getChildFile ("node_modules/@expo-google-fonts").getChildFile (relativePath);
}

// Copies a named resource into a MemoryBlock. When getNamedResource returns nullptr the block is
// empty, so a missing resource fails later checks as a size or text mismatch instead of crashing.
juce::MemoryBlock resource (const char* name)
{
    int size = 0;
    auto* data = BinaryData::getNamedResource (name, size);
    return data != nullptr ? juce::MemoryBlock (data, (size_t) size) : juce::MemoryBlock();
}
} // namespace

// The three parallel lists must agree index by index. The four licence files all have the original
// name OFL.txt, so in the expected list they appear as OFL_txt, OFL_txt2, OFL_txt3 and OFL_txt4,
// each after the fonts it covers.
TEST (BinaryData, ListsTheResourcesInOrderWithTheirFileNames)
{
    const std::vector<std::pair<const char*, const char*>> expected {
        { "AsapBold_ttf", "Asap-Bold.ttf" },
        { "AsapBoldItalic_ttf", "Asap-BoldItalic.ttf" },
        { "AsapItalic_ttf", "Asap-Italic.ttf" },
        { "AsapMedium_ttf", "Asap-Medium.ttf" },
        { "AsapMediumItalic_ttf", "Asap-MediumItalic.ttf" },
        { "AsapRegular_ttf", "Asap-Regular.ttf" },
        { "AsapSemiBold_ttf", "Asap-SemiBold.ttf" },
        { "AsapSemiBoldItalic_ttf", "Asap-SemiBoldItalic.ttf" },
        { "OFL_txt", "OFL.txt" },
        { "ChelseaMarketRegular_ttf", "ChelseaMarket-Regular.ttf" },
        { "OFL_txt2", "OFL.txt" },
        { "Exo2Black_ttf", "Exo2-Black.ttf" },
        { "Exo2Bold_ttf", "Exo2-Bold.ttf" },
        { "Exo2ExtraBold_ttf", "Exo2-ExtraBold.ttf" },
        { "Exo2ExtraLight_ttf", "Exo2-ExtraLight.ttf" },
        { "Exo2Light_ttf", "Exo2-Light.ttf" },
        { "Exo2Medium_ttf", "Exo2-Medium.ttf" },
        { "Exo2Regular_ttf", "Exo2-Regular.ttf" },
        { "Exo2SemiBold_ttf", "Exo2-SemiBold.ttf" },
        { "Exo2Thin_ttf", "Exo2-Thin.ttf" },
        { "OFL_txt3", "OFL.txt" },
        { "MograRegular_ttf", "Mogra-Regular.ttf" },
        { "OFL_txt4", "OFL.txt" },
    };

    // ASSERT rather than EXPECT, so the loop can never index past the end of expected.
    ASSERT_EQ (BinaryData::namedResourceListSize, (int) expected.size());

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        EXPECT_STREQ (BinaryData::namedResourceList[i], expected[(size_t) i].first) << i;
        EXPECT_STREQ (BinaryData::originalFilenames[i], expected[(size_t) i].second) << i;
        // The lookup by name must give the same file name as the parallel array at that index.
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (expected[(size_t) i].first),
                      expected[(size_t) i].second);
    }
}

TEST (BinaryData, UnknownNamesGiveNothing)
{
    // These names are near misses: an original file name, the empty string, a lower-case spelling,
    // and a suffix one past the last licence. The lookup matches names exactly.
    for (const char* name : { "Exo2-Bold.ttf", "", "exo2bold_ttf", "OFL_txt5" })
    {
        // Set to a non-zero value first, so the check below proves a miss writes 0 rather than
        // leaving size untouched.
        int size = 123;
        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr) << name;
        EXPECT_EQ (size, 0) << name;
        EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (name), nullptr) << name;
    }

    int size = 123;
    // A null name goes down the same miss path: it returns nullptr and sets size to 0.
    EXPECT_EQ (BinaryData::getNamedResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);
}

// The embedded bytes are the pinned packages' files (or, for Mogra, whose
// package ships no licence, the licence text kept in the repository).
TEST (BinaryData, EmbedsThePinnedFilesByteForByte)
{
    // A sample of faces from each family is compared, along with every licence text. Mogra's
    // licence is read from src/resources in the repository instead of from its package.
    const std::vector<std::pair<const char*, juce::File>> cases {
        { "Exo2Bold_ttf", fontPackageFile ("exo-2/700Bold/Exo2_700Bold.ttf") },
        { "Exo2Regular_ttf", fontPackageFile ("exo-2/400Regular/Exo2_400Regular.ttf") },
        { "Exo2Thin_ttf", fontPackageFile ("exo-2/100Thin/Exo2_100Thin.ttf") },
        { "AsapSemiBoldItalic_ttf", fontPackageFile ("asap/600SemiBold_Italic/Asap_600SemiBold_Italic.ttf") },
        { "ChelseaMarketRegular_ttf", fontPackageFile ("chelsea-market/400Regular/ChelseaMarket_400Regular.ttf") },
        { "MograRegular_ttf", fontPackageFile ("mogra/Mogra_400Regular.ttf") },
        { "OFL_txt", fontPackageFile ("asap/LICENSE_FONT") },
        { "OFL_txt2", fontPackageFile ("chelsea-market/LICENSE_FONT") },
        { "OFL_txt3", fontPackageFile ("exo-2/LICENSE_FONT") },
        { "OFL_txt4", repositoryRoot().getChildFile ("src/resources/fonts/mogra/OFL.txt") },
    };

    // The load is an ASSERT, so a missing package file stops the test before an empty block is
    // compared.
    for (auto& [name, file] : cases)
    {
        juce::MemoryBlock onDisk;
        ASSERT_TRUE (file.loadFileAsData (onDisk)) << file.getFullPathName();

        auto embedded = resource (name);
        // Size is checked on its own first, so a truncated or padded resource reports as a size
        // difference; the equality check then compares the contents.
        EXPECT_EQ (embedded.getSize(), onDisk.getSize()) << name;
        EXPECT_TRUE (embedded == onDisk) << name;
    }
}

TEST (BinaryData, LicenceTextsAreTheOpenFontLicenceWithTheirCopyright)
{
    const std::vector<std::pair<const char*, const char*>> cases {
        { "OFL_txt", "Copyright 2018 The Asap Project Authors" },
        { "OFL_txt2", "Copyright (c) 2011, Font Diner" },
        { "OFL_txt3", "Copyright 2013 The Exo 2 Project Authors" },
        { "OFL_txt4", "Copyright (c) 2015 Lipi Raval" },
    };

    for (auto& [name, copyright] : cases)
    {
        auto text = resource (name).toString();
        EXPECT_TRUE (text.startsWith (copyright)) << name;
        EXPECT_TRUE (text.contains ("SIL OPEN FONT LICENSE Version 1.1")) << name;
        EXPECT_TRUE (text.contains ("Reserved Font Name")) << name;
    }
}

// Each font resource holds the face its name promises.
TEST (BinaryData, FontResourcesHoldTheNamedFaces)
{
    const std::vector<std::tuple<const char*, const char*, const char*>> cases {
        { "AsapBold_ttf", "Asap", "Bold" },
        { "AsapBoldItalic_ttf", "Asap", "Bold Italic" },
        { "AsapItalic_ttf", "Asap", "Italic" },
        { "AsapMedium_ttf", "Asap", "Medium" },
        { "AsapMediumItalic_ttf", "Asap", "Medium Italic" },
        { "AsapRegular_ttf", "Asap", "Regular" },
        { "AsapSemiBold_ttf", "Asap", "SemiBold" },
        { "AsapSemiBoldItalic_ttf", "Asap", "SemiBold Italic" },
        { "ChelseaMarketRegular_ttf", "Chelsea Market", "Regular" },
        { "Exo2Black_ttf", "Exo 2", "Black" },
        { "Exo2Bold_ttf", "Exo 2", "Bold" },
        { "Exo2ExtraBold_ttf", "Exo 2", "ExtraBold" },
        { "Exo2ExtraLight_ttf", "Exo 2", "ExtraLight" },
        { "Exo2Light_ttf", "Exo 2", "Light" },
        { "Exo2Medium_ttf", "Exo 2", "Medium" },
        { "Exo2Regular_ttf", "Exo 2", "Regular" },
        { "Exo2SemiBold_ttf", "Exo 2", "SemiBold" },
        { "Exo2Thin_ttf", "Exo 2", "Thin" },
        { "MograRegular_ttf", "Mogra", "Regular" },
    };

    for (auto& [name, family, style] : cases)
    {
        auto data = resource (name);
        // The bytes are parsed straight from memory. A nullptr here means the data is not a font
        // the platform can read.
        auto face = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
        ASSERT_NE (face, nullptr) << name;
        // Family and style come from the font's own metadata, not from the resource name. For
        // example, Exo2Bold_ttf must report family "Exo 2", with the space, and style "Bold".
        EXPECT_EQ (face->getName(), family) << name;
        EXPECT_EQ (face->getStyle(), style) << name;
    }
}

// Repeated calls to either getter must return the same pointer, and the two faces must be distinct
// objects.
TEST (EmbeddedTypefaces, SharedGettersReturnOneObjectPerFace)
{
    auto regular = getRegFont();
    auto bold = getBoldFont();

    EXPECT_EQ (getRegFont(), regular);
    EXPECT_EQ (getBoldFont(), bold);
    EXPECT_NE (regular, bold);

    EXPECT_EQ (regular->getName(), "Exo 2");
    EXPECT_EQ (regular->getStyle(), "Regular");
    EXPECT_EQ (bold->getStyle(), "Bold");
}

//==============================================================================
TEST (IconData, HasTheFortyThreeIconsByName)
{
    // Order matters because the table is read by index. There are 43 names, so index 42 is the
    // last entry, svgTarget.
    const juce::StringArray expected {
        "cornerSvgData", "diceSvgData", "eraserSvgData", "lArrowSvgData", "rArrowSvgData", "upSvgData2",
        "downSvgData2", "rightSvgData", "leftSvgData", "upSvgData", "downSvgData", "muteSvgData", "doorSvgData",
        "undoSvgData", "redoSvgData", "menuSvgData", "arrowLeftSvgData", "arrowRightSvgData", "onoffSvgData",
        "editSvgData", "infoSvgData", "svgGridModeData", "svgEuclidModeData", "svgCloseData", "svgSortData",
        "svgEraserData", "svgKeyData", "sort1SvgData", "sort2SvgData", "svgStepEditData", "svgEditData",
        "svgChordData", "svgArrowData", "panelShowSvgData", "panelHideSvgData", "svgEye", "svgMetronome",
        "svgPhi", "svgExp", "svgSat", "svgSc", "svgSc2", "svgTarget"
    };

    ASSERT_EQ (ovNumIcons, expected.size());

    for (int i = 0; i < ovNumIcons; ++i)
        EXPECT_EQ (juce::String (ovIconTable[i].name), expected[i]);

    // Table entries point at the arrays themselves. The size is the sizeof of the whole array,
    // which includes the two trailing zero bytes checked below.
    EXPECT_EQ (ovIconTable[0].data, cornerSvgData);
    EXPECT_EQ (ovIconTable[0].size, sizeof (cornerSvgData));
    EXPECT_EQ (ovIconTable[42].data, svgTarget);
}

// Every array is in JUCE's binary path format: 'n' first, 'e' and two zero
// bytes last, and nothing in between that a reader would skip or misread.
TEST (IconData, ArraysAreWellFormedBinaryPaths)
{
    for (auto& icon : ovIconTable)
    {
        SCOPED_TRACE (icon.name);
        // At least 4 bytes are needed: one for 'n' and three at the end. It also keeps icon.size -
        // 3 from wrapping around, because the size is unsigned.
        ASSERT_GE (icon.size, 4u);
        EXPECT_EQ (icon.data[0], 'n');
        EXPECT_EQ (icon.data[icon.size - 3], 'e');
        EXPECT_EQ (icon.data[icon.size - 2], 0);
        EXPECT_EQ (icon.data[icon.size - 1], 0);

        juce::Path path;
        path.loadPathFromData (icon.data, icon.size);
        EXPECT_FALSE (path.isEmpty());
        // The path must use non-zero winding. Holes therefore rely on being wound opposite to
        // their outline, not on even-odd filling.
        EXPECT_TRUE (path.isUsingNonZeroWinding());
        EXPECT_GT (path.getBounds().getWidth(), 0.0f);
        EXPECT_GT (path.getBounds().getHeight(), 0.0f);

        // Written back, the path gives the same bytes (without the two zeros).
        juce::MemoryOutputStream rewritten;
        path.writePathToStream (rewritten);
        // writePathToStream emits everything except the two trailing zeros. A 20-byte array must
        // therefore rewrite to 18 bytes equal to its first 18.
        EXPECT_EQ (rewritten.getDataSize(), icon.size - 2);
        EXPECT_EQ (std::memcmp (rewritten.getData(), icon.data, icon.size - 2), 0);
    }
}

// Filled into a small square, each icon covers part of it: it neither vanishes
// nor floods the square (which a wrongly wound hole would do).
TEST (IconData, IconsReadAtSmallSizes)
{
    for (auto& icon : ovIconTable)
    {
        SCOPED_TRACE (icon.name);
        juce::Path path;
        path.loadPathFromData (icon.data, icon.size);

        // Each icon is scaled to fit a 24 by 24 square, keeping its proportions.
        auto image = ovtest::paintImage (24, 24, [&] (juce::Graphics& g)
        {
            g.setColour (juce::Colours::white);
            g.fillPath (path, path.getTransformToScaleToFit ({ 0.0f, 0.0f, 24.0f, 24.0f }, true));
        });

        // Pixels with alpha above 128 count as covered. The bounds are 24*24/20 = 28 pixels
        // (integer division) and 24*24*9/10 = 518 pixels of the 576.
        auto covered = ovtest::countPixels (image, [] (juce::Colour c) { return c.getAlpha() > 128; });
        EXPECT_GT (covered, 24 * 24 / 20);
        EXPECT_LT (covered, 24 * 24 * 9 / 10);
    }
}

TEST (IconData, HolesAreCutOut)
{
    // The middle pip of the dice and the stem of the information sign are holes.
    auto centreOf = [] (const juce::Path& path)
    {
        auto image = ovtest::paintImage (100, 100, [&] (juce::Graphics& g)
        {
            g.setColour (juce::Colours::white);
            g.fillPath (path, path.getTransformToScaleToFit ({ 0.0f, 0.0f, 100.0f, 100.0f }, true));
        });
        // Only the centre pixel of a 100 by 100 rendering is sampled. That is where the dice's
        // middle pip and the information sign's stem fall.
        return image.getPixelAt (50, 50);
    };

    EXPECT_TRUE (ovtest::isTransparent (centreOf (ovIconPath (diceSvgData))));
    EXPECT_TRUE (ovtest::isTransparent (centreOf (ovIconPath (infoSvgData))));
    // svgTarget must be filled at its centre, which shows that the transparent results above come
    // from holes and not from a failed paint.
    EXPECT_FALSE (ovtest::isTransparent (centreOf (ovIconPath (svgTarget))));
}
