// The editor screenshot tool.
//
//   ovkeva_editor_shot <out-folder>        editor-100.png and editor-50.png of a fresh instance,
//                                          editor-pattern.png of one with a drum pattern programmed
//   ovkeva_editor_shot --check <in.png>    exit 0 when the file holds a drawn editor
//   ovkeva_editor_shot --measure           open time, idle and playing repaints and CPU, memory over 100 open/close cycles
//   ovkeva_editor_shot --cycles <n>        opens and closes the editor n times (for a leak checker)
//
// The plug-in keeps per-user settings below HOME; the tool points HOME at a
// throw-away folder so that it never touches the real ones. Run it under Xvfb
// (xvfb-run -a ...): --measure puts the editor on the desktop.

#include "plugin/PluginEditor.h"
#include "plugin/PluginProcessor.h"
#include "support/ProcessorRig.h"
#include "support/RepaintRecorder.h"
#include "support/ScriptedPlayHead.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace
{
juce::Image renderEditor (OvkevaAudioProcessorEditor& editor, int width, int height)
{
    editor.setSize (width, height);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    return editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
}

bool savePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}

// A drawn editor is mostly black with a lit menu bar: light text and icons,
// anti-aliased into many shades, in the top strip and the tooltip bar.
juce::String checkDrawn (const juce::File& file)
{
    const auto image = juce::ImageFileFormat::loadFrom (file);

    if (! image.isValid())
        return "cannot read an image from " + file.getFullPathName();

    if (image.getWidth() < 300 || image.getHeight() < 100)
        return "image too small: " + juce::String (image.getWidth()) + " x " + juce::String (image.getHeight());

    std::set<juce::uint32> colours;
    int lit = 0, litInTopStrip = 0;
    const int topStrip = image.getHeight() * 7 / 100;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            colours.insert (c.getARGB());

            if (c.getBrightness() > 0.25f)
            {
                ++lit;
                litInTopStrip += y < topStrip ? 1 : 0;
            }
        }

    if (colours.size() < 16)
        return "only " + juce::String ((int) colours.size()) + " distinct colours";

    if (litInTopStrip < 100)
        return "the menu bar is not drawn (" + juce::String (litInTopStrip) + " lit pixels)";

    std::cout << file.getFileName() << ": " << image.getWidth() << " x " << image.getHeight() << ", "
              << colours.size() << " colours, " << lit << " lit pixels\n";
    return {};
}

// A small drum pattern, programmed as a user would in the editor (step
// cells, velocity bars, block sizes, the chain, the track settings): kick,
// snare and hi-hat on tracks 1 to 3, on MIDI channel 10, with the hi-hat's
// step values in the upper panel and its chainer on the right.
void programDrumPattern (OvkevaAudioProcessor& processor)
{
    struct Track { const char* name; int note; std::vector<std::vector<int>> blocks; };
    const Track tracks[] = {
        { "Kick",  36, { { 1 }, { 1 }, { 1, 3 }, { 1 } } },
        { "Snare", 38, { {}, { 1 }, {}, { 1, 4 } } },
        { "Hats",  42, { { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, { 1, 3, 4 }, { 1, 2, 3, 4, 5, 6, 7, 8 } } },
    };
    const float hatVelocities[] = { 110, 60, 90, 55, 100, 50, 85, 45 };

    for (int t = 1; t <= 3; ++t)
    {
        const auto& track = tracks[t - 1];
        const auto trk = "trk" + juce::String (t);
        ovtest::setPlainValue (processor, trk + "_note", (float) track.note);
        ovtest::setPlainValue (processor, trk + "_ch", 9.0f);
        processor.getMainTree().getChildWithName ("tk" + juce::String (t) + "te").setProperty ("in", track.name, nullptr);
        auto snapshot = ovtest::gridNode (processor, t, 1);

        for (int b = 1; b <= (int) track.blocks.size(); ++b)
        {
            const auto& steps = track.blocks[(size_t) b - 1];
            const auto key = "tk" + juce::String (t) + "_bk" + juce::String (b) + "_";

            if (t == 3 && b == 4)
                ovtest::setPlainValue (processor, trk + "_size" + juce::String (b), 7.0f);

            for (int s : steps)
            {
                snapshot.setProperty (key + "oo" + juce::String (s), 1, nullptr);

                if (t == 3)
                    snapshot.setProperty (key + "v" + juce::String (s), hatVelocities[s - 1], nullptr);
            }
        }
    }

    // The hi-hat's chainer: eight chain steps, blocks 1 1 1 2 1 1 3 4.
    ovtest::setPlainValue (processor, "chner3_size", 6.0f);
    auto chain = processor.getMainTree().getChildWithName ("cte").getChildWithName ("tk3te").getChildWithName ("sp1te");
    const int rows[] = { 0, 0, 0, 1, 0, 0, 2, 3 };

    for (int i = 0; i < 8; ++i)
        chain.setProperty ("c3_sbk" + juce::String (i + 1), rows[i], nullptr);

    ovtest::setPlainValue (processor, "swing", 0.2f);
    ovtest::setPlainValue (processor, "trksel", 2.0f);
}

juce::String writeShot (OvkevaAudioProcessor& processor, const juce::File& folder, const juce::String& name, float scale)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    auto* kevaEditor = dynamic_cast<OvkevaAudioProcessorEditor*> (editor.get());

    if (kevaEditor == nullptr)
        return "the processor made no editor of its own";

    // The editor focuses its track, shows that track's chainer and lays out
    // the block sizes within its first 250 ms.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (250);
    const auto size = OvkevaAudioProcessorEditor::sizeForScale (scale);
    const auto file = folder.getChildFile (name);
    const bool written = savePng (renderEditor (*kevaEditor, size.x, size.y), file);
    processor.editorBeingDeleted (editor.get());

    if (! written)
        return "cannot write " + file.getFullPathName();

    std::cout << "wrote " << file.getFullPathName() << "\n";
    return {};
}

juce::String writeShots (const juce::File& folder)
{
    if (! folder.createDirectory())
        return "cannot create " + folder.getFullPathName();

    OvkevaAudioProcessor fresh;

    for (const auto& [scale, name] : { std::pair { 1.0f, "editor-100.png" }, std::pair { 0.5f, "editor-50.png" } })
        if (const auto error = writeShot (fresh, folder, name, scale); error.isNotEmpty())
            return error;

    OvkevaAudioProcessor programmed;
    programDrumPattern (programmed);
    return writeShot (programmed, folder, "editor-pattern.png", 1.0f);
}

//==============================================================================
// Figures for the README.

// HOME points at a fresh folder while this exists.
struct ThrowAwayHome
{
    ThrowAwayHome()
    {
        folder.getFile().createDirectory();
        previous = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        setenv ("HOME", folder.getFile().getFullPathName().toRawUTF8(), 1);
    }

    ~ThrowAwayHome()
    {
        setenv ("HOME", previous.toRawUTF8(), 1);
        folder.getFile().deleteRecursively();
    }

    juce::TemporaryFile folder;
    juce::String previous;
};

// Counts the paints of the window: it lies over the whole editor and lets
// the mouse through, so every repaint of any part reaches it.
struct PaintCounter : public juce::Component
{
    PaintCounter() { setInterceptsMouseClicks (false, false); }
    void paint (juce::Graphics&) override { ++paints; }
    int paints = 0;
};

double cpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return (double) usage.ru_utime.tv_sec + (double) usage.ru_utime.tv_usec * 1e-6
         + (double) usage.ru_stime.tv_sec + (double) usage.ru_stime.tv_usec * 1e-6;
}

size_t heapInUse()
{
    malloc_trim (0);
    return mallinfo2().uordblks;
}

// The host's audio thread at 48 kHz in blocks of 512, in real time, with
// the transport playing at 120 bpm from the start.
class PlayingTransport
{
public:
    explicit PlayingTransport (OvkevaAudioProcessor& p) : processor (p)
    {
        processor.setPlayHead (&head);
        processor.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this] { run(); });
    }

    ~PlayingTransport()
    {
        running = false;
        thread.join();
        processor.setPlayHead (nullptr);
    }

private:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;

    void run()
    {
        auto midi = ovtest::roomyMidiBuffer();
        juce::AudioBuffer<float> audio (2, blockSize);
        const auto blockTime = std::chrono::duration<double> (blockSize / sampleRate);
        auto due = std::chrono::steady_clock::now();

        for (juce::int64 start = 0; running; start += blockSize)
        {
            head.play ((double) start / (sampleRate / 2.0), 120.0);
            midi.clear();
            audio.clear();
            processor.processBlock (audio, midi);
            due += std::chrono::duration_cast<std::chrono::steady_clock::duration> (blockTime);
            std::this_thread::sleep_until (due);
        }
    }

    OvkevaAudioProcessor& processor;
    ovkeva::test::ScriptedPlayHead head;
    std::atomic<bool> running { true };
    std::thread thread;
};

struct OpenedEditor
{
    explicit OpenedEditor (OvkevaAudioProcessor& p) : processor (p)
    {
        editor.reset (processor.createEditorIfNeeded());
        editor->setTopLeftPosition (40, 40);
        editor->addToDesktop (0);
        editor->setVisible (true);
    }

    ~OpenedEditor()
    {
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    OvkevaAudioProcessor& processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// The figures, taken in the application's own message loop (which sleeps
// while nothing is due, as a host's does): phases follow each other on a timer.
class Measurement : private juce::Timer
{
public:
    explicit Measurement (int cyclesToRun, std::function<void()> whenDone)
        : cycles (cyclesToRun), requestedCycles (cyclesToRun), done (std::move (whenDone))
    {
        if (cycles > 0)
        {
            // Open and close only (for a leak checker).
            phase = Phase::cycles;
            startTimer (20);
            return;
        }

        // A step on in every block of the three tracks shown, so that every
        // block plays and its LEDs move.
        for (int t = 1; t <= 3; ++t)
            for (int b = 1; b <= 8; ++b)
                ovtest::gridNode (processor, t, 1).setProperty ("tk" + juce::String (t) + "_bk" + juce::String (b) + "_oo1",
                                                                1, nullptr);

        // As in a host, the editor opens once the plug-in's loading has
        // handed the message thread back (its posted calls have run).
        juce::Timer::callAfterDelay (loadSettleMs, [this]
        {
            measureOpenTime();
            phase = Phase::baseline;

            // The delayed calls of the editors just closed run first.
            juce::Timer::callAfterDelay (settleMs, [this] { startPhase (5000); });
        });
    }

private:
    enum class Phase { baseline, idle, playing, playingRepaints, playingBaseline, warmUp, cycles };

    // Long enough for the delayed calls of the last editor closed to have run.
    static constexpr int settleMs = 1000;
    static constexpr int loadSettleMs = 200;

    void measureOpenTime()
    {
        double best = 1.0e9, sum = 0.0, first = 0.0, bestBuild = 1.0e9, bestPaint = 1.0e9;
        constexpr int runs = 10;

        for (int i = 0; i < runs; ++i)
        {
            const auto start = juce::Time::getMillisecondCounterHiRes();
            OpenedEditor timed (processor);
            const auto built = juce::Time::getMillisecondCounterHiRes();
            auto image = timed.editor->createComponentSnapshot (timed.editor->getLocalBounds());
            const auto end = juce::Time::getMillisecondCounterHiRes();
            const auto ms = end - start;
            first = i == 0 ? ms : first;
            best = juce::jmin (best, ms);
            bestBuild = juce::jmin (bestBuild, built - start);
            bestPaint = juce::jmin (bestPaint, end - built);
            sum += ms;
        }

        std::cout << "open time (construction, layout and one full paint): first " << juce::String (first, 1)
                  << " ms, best " << juce::String (best, 1) << " ms, mean of " << runs << " "
                  << juce::String (sum / runs, 1) << " ms (at best " << juce::String (bestBuild, 1)
                  << " ms construction and layout, " << juce::String (bestPaint, 1) << " ms paint)\n";
    }

    void startPhase (int durationMs)
    {
        cpuAtStart = cpuSeconds();
        wallAtStart = juce::Time::getMillisecondCounterHiRes();
        startTimer (durationMs);
    }

    double cpuShare() const
    {
        const auto wall = (juce::Time::getMillisecondCounterHiRes() - wallAtStart) * 0.001;
        return 100.0 * (cpuSeconds() - cpuAtStart) / wall;
    }

    void timerCallback() override
    {
        switch (phase)
        {
            case Phase::baseline:
                baselineShare = cpuShare();
                opened = std::make_unique<OpenedEditor> (processor);
                opened->editor->addAndMakeVisible (counter);
                counter.setBounds (opened->editor->getLocalBounds());
                phase = Phase::idle;
                stopTimer();
                juce::Timer::callAfterDelay (1500, [this] { counter.paints = 0; startPhase (10000); });
                break;

            case Phase::idle:
                std::cout << "idle editor, transport stopped: " << counter.paints << " repaints in 10 s; "
                          << juce::String (cpuShare(), 3) << " % of a core with the editor, "
                          << juce::String (baselineShare, 3) << " % without it\n";
                transport = std::make_unique<PlayingTransport> (processor);
                counter.paints = 0;
                phase = Phase::playing;
                startPhase (10000);
                break;

            case Phase::playing:
                playingShare = cpuShare();
                playingPaints = counter.paints;
                opened->editor->removeChildComponent (&counter);

                // The areas each repaint marks, recorded instead of painted.
                recorder = std::make_unique<ovtest::RepaintRecorder> (*opened->editor);
                phase = Phase::playingRepaints;
                startTimer (5000);
                break;

            case Phase::playingRepaints:
                reportPlayingRepaints();
                recorder.reset();
                opened.reset();
                phase = Phase::playingBaseline;
                startPhase (5000);
                break;

            case Phase::playingBaseline:
                std::cout << "playing at 120 bpm (48 kHz, blocks of 512): " << juce::String (playingShare, 3)
                          << " % of a core with the editor, " << juce::String (cpuShare(), 3)
                          << " % without it (the audio thread included)\n";
                transport.reset();
                phase = Phase::warmUp;
                cycles = 10;
                startTimer (20);
                break;

            case Phase::warmUp:
            case Phase::cycles:
                if (opened != nullptr)
                {
                    opened.reset();

                    if (--cycles > 0)
                        break;

                    stopTimer();

                    if (phase == Phase::warmUp)
                    {
                        juce::Timer::callAfterDelay (settleMs, [this]
                        {
                            heapBefore = heapInUse();
                            phase = Phase::cycles;
                            cycles = 100;
                            measuringCycles = true;
                            startTimer (20);
                        });
                        break;
                    }

                    juce::Timer::callAfterDelay (settleMs, [this]
                    {
                        if (! measuringCycles)
                            std::cout << "opened and closed the editor " << requestedCycles << " times\n";

                        if (measuringCycles)
                        {
                            const auto after = heapInUse();
                            std::cout << "100 open/close cycles: heap in use " << (long long) heapBefore << " -> "
                                      << (long long) after << " bytes\n";
                        }

                        done();
                    });
                    break;
                }

                opened = std::make_unique<OpenedEditor> (processor);
                break;
        }
    }

    // What the editor repainted while playing: how often, and how much of it.
    void reportPlayingRepaints() const
    {
        const auto whole = opened->editor->getLocalBounds();
        std::set<juce::String> distinct;
        juce::int64 area = 0;
        juce::Rectangle<int> largest;

        for (auto& r : recorder->areas)
        {
            distinct.insert (r.toString());
            area += (juce::int64) r.getWidth() * r.getHeight();
            largest = r.getWidth() * r.getHeight() > largest.getWidth() * largest.getHeight() ? r : largest;
        }

        std::cout << "editor while playing: " << playingPaints << " paints in 10 s; in 5 s " << recorder->areas.size()
                  << " repaint requests for " << distinct.size() << " distinct areas, the largest "
                  << largest.getWidth() << " x " << largest.getHeight() << " px, together "
                  << juce::String (100.0 * (double) area / (double) (whole.getWidth() * whole.getHeight()) / 5.0, 2)
                  << " % of the editor's area per second\n";
    }

    OvkevaAudioProcessor processor;
    std::unique_ptr<OpenedEditor> opened;
    std::unique_ptr<PlayingTransport> transport;
    std::unique_ptr<ovtest::RepaintRecorder> recorder;
    PaintCounter counter;
    Phase phase = Phase::baseline;
    int cycles = 0, requestedCycles = 0;
    bool measuringCycles = false;
    double cpuAtStart = 0.0, wallAtStart = 0.0, baselineShare = 0.0, playingShare = 0.0;
    int playingPaints = 0;
    size_t heapBefore = 0;
    std::function<void()> done;
};
} // namespace

class EditorShotApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override       { return "ovkeva_editor_shot"; }
    const juce::String getApplicationVersion() override    { return "1.2.1"; }
    bool moreThanOneInstanceAllowed() override             { return true; }

    void initialise (const juce::String&) override
    {
        const auto args = getCommandLineParameterArray();
        const auto here = juce::File::getCurrentWorkingDirectory();
        juce::String error;

        if (args.size() == 2 && args[0] == "--check")
        {
            error = checkDrawn (here.getChildFile (args[1]));
        }
        else if ((args.size() == 1 && args[0] == "--measure") || (args.size() == 2 && args[0] == "--cycles"))
        {
            // Runs in the message loop; quits when done.
            home = std::make_unique<ThrowAwayHome>();
            measurement = std::make_unique<Measurement> (args.size() == 2 ? juce::jmax (1, args[1].getIntValue()) : 0,
                                                         [this] { juce::MessageManager::callAsync ([this] { quit(); }); });
            return;
        }
        else if (args.size() == 1 && ! args[0].startsWith ("-"))
            error = withThrowAwayHome ([&] { return writeShots (here.getChildFile (args[0])); });
        else
            error = "usage: ovkeva_editor_shot <out-folder> | --check <in.png> | --measure | --cycles <n>";

        if (error.isNotEmpty())
        {
            std::cerr << error << "\n";
            setApplicationReturnValue (1);
        }

        quit();
    }

    void shutdown() override
    {
        measurement.reset();
        home.reset();
    }

private:
    template <typename Function>
    static juce::String withThrowAwayHome (Function&& run)
    {
        const ThrowAwayHome home;
        return run();
    }

    std::unique_ptr<ThrowAwayHome> home;
    std::unique_ptr<Measurement> measurement;
};

START_JUCE_APPLICATION (EditorShotApplication)
