// The plug-in's editor in the VST3 test host, on a display, as a DAW shows
// it: opened from the built bundle, resized by the host, closed and opened
// again, and grabbed from the screen. CTest runs these under Xvfb
// (host.xvfb.Editor, which sets OVKEVA_X_TESTS=1); anywhere else they skip.

#include "VstHost.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
using namespace ovkeva::host;

bool runsOnDisplay()
{
    return juce::SystemStats::getEnvironmentVariable ("OVKEVA_X_TESTS", {}) == "1"
        && juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty();
}

// DAWs tolerate the errors a bare X server answers some window properties
// with; so does this host.
int tolerateXErrors (Display*, XErrorEvent*)    { return 0; }

void runLoop (int ms)    { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

// The screen's pixels in the area, read from the X server: what the plug-in
// drew into its own window inside the host's.
juce::Image grabScreen (juce::Rectangle<int> area)
{
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), true);
    Display* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return {};

    if (auto* xImage = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                                  (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap))
    {
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto pixel = XGetPixel (xImage, x, y);
                image.setPixelAt (x, y, juce::Colour ((juce::uint8) ((pixel >> 16) & 0xff),
                                                      (juce::uint8) ((pixel >> 8) & 0xff),
                                                      (juce::uint8) (pixel & 0xff)));
            }

        XDestroyImage (xImage);
    }

    XCloseDisplay (display);
    return image;
}

int litPixels (const juce::Image& image, juce::Rectangle<int> area)
{
    int n = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += image.getPixelAt (x, y).getBrightness() > 0.25f ? 1 : 0;

    return n;
}

// Pixels of the area within a small distance of the colour.
int pixelsNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int n = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            const int d = std::abs (c.getRed() - colour.getRed()) + std::abs (c.getGreen() - colour.getGreen())
                        + std::abs (c.getBlue() - colour.getBlue());
            n += d < 40 ? 1 : 0;
        }

    return n;
}

// The accent colours of tracks 1, 2 and 3.
const juce::Colour trackAccents[] { juce::Colour (0xff38c4c8), juce::Colour (0xffeb6292), juce::Colour (0xffec8845) };

// The grid-mode page's three rows, track 3 on top, each in its own accent
// colour, in a window of that width (rows 61 px apart at full size).
void expectTrackRows (const juce::Image& shot, float scale)
{
    for (int t = 0; t < 3; ++t)
    {
        const int top = (int) ((float) (281 + (2 - t) * 61) * scale);
        const juce::Rectangle<int> row (0, top, (int) (1260.0f * scale), (int) (60.0f * scale));
        const int own = pixelsNear (shot, row, trackAccents[t]);

        EXPECT_GT (own, (int) (300.0f * scale * scale)) << "track " << t + 1;

        for (int other = 0; other < 3; ++other)
            if (other != t)
                EXPECT_LT (pixelsNear (shot, row, trackAccents[other]), own / 10) << "track " << t + 1;
    }
}

void savePng (const juce::Image& image, const juce::String& name)
{
    const auto file = juce::File (OVKEVA_HOST_SCREENSHOT_DIR).getChildFile (name);
    file.deleteFile();
    juce::FileOutputStream out (file);

    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, out);
}

class HostEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! runsOnDisplay())
            GTEST_SKIP() << "needs Xvfb: run by host.xvfb.Editor";

        XSetErrorHandler (&tolerateXErrors);
        juce::String error;
        plugin = HostedPlugin::load (bundleUnderTest(), 48000.0, 512, error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    void TearDown() override
    {
        closeEditor();
        plugin.reset();
    }

    juce::AudioProcessorEditor* openEditor()
    {
        editor.reset (plugin->instance().createEditorIfNeeded());

        if (editor != nullptr)
        {
            editor->setTopLeftPosition (0, 0);
            editor->addToDesktop (0);
            editor->setVisible (true);
            runLoop (500);
        }

        return editor.get();
    }

    void closeEditor()
    {
        if (editor != nullptr)
            plugin->instance().editorBeingDeleted (editor.get());

        editor.reset();
        runLoop (100);
    }

    std::unique_ptr<HostedPlugin> plugin;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace

TEST_F (HostEditor, OpensResizesClosesAndReopensTheEditorOfTheBundle)
{
    ASSERT_TRUE (plugin->instance().hasEditor());
    ASSERT_NE (openEditor(), nullptr);

    // The plug-in's own editor asks for 1260 x 492 (JUCE's generic view would not).
    EXPECT_EQ (editor->getWidth(), 1260);
    EXPECT_EQ (editor->getHeight(), 492);

    // On screen: the lit menu bar across the top, the grid-mode page below it
    // with its three track rows.
    auto shot = grabScreen ({ 0, 0, 1260, 492 });
    savePng (shot, "host-editor-100.png");
    EXPECT_GT (litPixels (shot, { 138, 1, 761, 32 }), 300);
    expectTrackRows (shot, 1.0f);

    // The host resizes it to half: the plug-in draws its layout at half size.
    editor->setSize (630, 246);
    runLoop (500);
    EXPECT_EQ (editor->getWidth(), 630);
    EXPECT_EQ (editor->getHeight(), 246);
    shot = grabScreen ({ 0, 0, 630, 246 });
    savePng (shot, "host-editor-50.png");
    EXPECT_GT (litPixels (shot, { 69, 0, 381, 17 }), 100);
    expectTrackRows (shot, 0.5f);

    // Closed and opened again: the editor comes back at the size it had.
    closeEditor();
    ASSERT_NE (openEditor(), nullptr);
    EXPECT_EQ (editor->getWidth(), 630);
    EXPECT_EQ (editor->getHeight(), 246);

    editor->setSize (1260, 492);
    runLoop (300);
    closeEditor();
}

TEST (HostBundle, CarriesTheReadmeThatTheEditorsLinksOpen)
{
    const auto readme = bundleUnderTest().getChildFile ("Contents/Resources/README.md");
    ASSERT_TRUE (readme.existsAsFile()) << readme.getFullPathName();
    EXPECT_TRUE (readme.loadFileAsString().startsWith ("# OV-KEVA free"));
}
