// The look gallery: renders the base look's surfaces, every embedded face and
// every icon into one PNG, for a person to look at.
//
//   ovkeva_laf_gallery <out.png>           render the gallery
//   ovkeva_laf_gallery --check <in.png>    exit 0 when the file holds a non-blank image
//
// Everything is painted with JUCE's software renderer into an image. The alert
// window is a desktop window in JUCE, so the program wants an X display: run it
// under Xvfb (xvfb-run -a ovkeva_laf_gallery gallery.png).

#include "GalleryPainter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <set>

namespace
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream out (file);

    if (! out.openedOk())
        return false;

    juce::PNGImageFormat png;
    return png.writeImageToStream (image, out);
}

// A gallery that rendered at all has a dark background, light text, coloured
// surfaces and many shades from anti-aliasing.
juce::String checkNonBlank (const juce::File& file)
{
    auto image = juce::ImageFileFormat::loadFrom (file);

    if (! image.isValid())
        return "cannot read an image from " + file.getFullPathName();

    if (image.getWidth() < 200 || image.getHeight() < 200)
        return "image too small: " + juce::String (image.getWidth()) + " x " + juce::String (image.getHeight());

    std::set<juce::uint32> colours;
    auto background = image.getPixelAt (0, 0);
    int differing = 0, samples = 0;

    for (int y = 0; y < image.getHeight(); y += 2)
    {
        for (int x = 0; x < image.getWidth(); x += 2)
        {
            auto c = image.getPixelAt (x, y);
            colours.insert (c.getARGB());
            differing += (c != background) ? 1 : 0;
            ++samples;
        }
    }

    auto coverage = (double) differing / (double) juce::jmax (1, samples);

    if (colours.size() < 64)
        return "only " + juce::String ((int) colours.size()) + " distinct colours";

    if (coverage < 0.05)
        return "only " + juce::String (coverage * 100.0, 1) + "% of the image is drawn";

    std::cout << "gallery " << image.getWidth() << " x " << image.getHeight() << ", "
              << colours.size() << " colours, " << juce::String (coverage * 100.0, 1) << "% drawn\n";
    return {};
}
} // namespace

class LafGalleryApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override       { return "ovkeva_laf_gallery"; }
    const juce::String getApplicationVersion() override    { return "1.2.1"; }
    bool moreThanOneInstanceAllowed() override             { return true; }

    void initialise (const juce::String&) override
    {
        auto args = getCommandLineParameterArray();
        juce::String error;

        if (args.size() == 2 && args[0] == "--check")
        {
            error = checkNonBlank (juce::File::getCurrentWorkingDirectory().getChildFile (args[1]));
        }
        else if (args.size() == 1 && ! args[0].startsWith ("-"))
        {
            auto file = juce::File::getCurrentWorkingDirectory().getChildFile (args[0]);
            auto image = renderLookGallery();

            if (! writePng (image, file))
                error = "cannot write " + file.getFullPathName();
            else
                std::cout << "wrote " << file.getFullPathName() << "\n";
        }
        else
        {
            error = "usage: ovkeva_laf_gallery <out.png> | --check <in.png>";
        }

        if (error.isNotEmpty())
        {
            std::cerr << error << "\n";
            setApplicationReturnValue (1);
        }

        quit();
    }

    void shutdown() override {}
};

START_JUCE_APPLICATION (LafGalleryApplication)
