#pragma once

#include <juce_core/juce_core.h>

#include <set>
#include <string>
#include <vector>

/** The preset folder as the preset menu and the preset arrows list it: the
    tree of its sub-folders and "*.zip" files, and the paths of the presets in
    menu order.

    Each folder shows its sub-folders first (hidden ones excluded, links
    followed, sorted case-sensitively), then its own preset files (the
    extension compared with case, hidden ones excluded, sorted the same way).
    A folder reached twice (through a link back to a parent, say) is walked
    once.

    A name that is not valid UTF-8 cannot be given to the file functions, so
    such a preset (or folder) cannot be loaded: it is listed where it belongs,
    named as Latin-1 reads it, with the reason, and no preset path.

    A listing holds at most 100,000 presets and walks at most 100,000
    folders, far beyond any real library; a larger tree stops there and the
    listing says from where on it was left out.

    The listing is kept and reused while no walked folder has changed (each
    folder's modification time and identity are compared, a few microseconds
    per folder); a folder changed within a few seconds of the walk is not
    trusted to show a later change in its time, so the next update walks
    again. Message thread only. */
class OvPresetListing
{
public:
    static constexpr int defaultMaxFiles = 100000;
    static constexpr int defaultMaxFolders = 100000;

    /** Lists the files matching the wildcard (compared with case). */
    explicit OvPresetListing (juce::String presetWildcard);

    /** Other limits (tests use small ones); the next update walks. */
    void setLimits (int maxFiles, int maxFolders);

    struct Entry
    {
        enum class Kind { folder, preset, unusableName };

        Kind kind = Kind::folder;
        juce::String text;          // sub-menu name or item text
        int presetIndex = -1;       // a preset's position in getPaths()
        std::vector<Entry> entries; // a folder's, in menu order
    };

    /** Brings the listing up to date with the folder (an absolute path; any
        other text lists nothing). Answers whether the folder was walked. */
    bool update (const juce::String& folder);

    /** Forgets the kept listing: the next update walks. */
    void clear();

    const Entry& getRoot() const noexcept                   { return root; }
    const juce::StringArray& getPaths() const noexcept      { return paths; }

    /** What a listing cut at one of the limits left out, or empty text. */
    const juce::String& getLeftOutNote() const noexcept     { return leftOutNote; }

    /** The text shown for a name that is not valid UTF-8. */
    static juce::String unusableNameText (const std::string& rawName, bool isFolder);

private:
    struct Stamp
    {
        std::string path;
        bool exists = false, isFolder = false;
        unsigned long long device = 0, inode = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;

        bool operator== (const Stamp& other) const noexcept;
    };

    static Stamp stampOf (const std::string& path);
    bool isUnchanged (const juce::String& folder) const;
    void walk (const std::string& path, const juce::String& relative, Entry& into);
    void addFolder (const std::string& path, const std::string& name, const juce::String& relative, Entry& into);
    void addFile (const std::string& path, const std::string& name, const juce::String& relative, Entry& into);
    bool hasRoomFor (bool folder, const juce::String& relative);

    const juce::String wildcard;
    int maxFiles = defaultMaxFiles, maxFolders = defaultMaxFolders;
    juce::String listedFolder;
    bool listed = false, reusable = false, stopped = false;
    Entry root;
    juce::StringArray paths;
    juce::String leftOutNote;
    std::vector<Stamp> stamps;

    // Real paths of the folders walked by the walk under way.
    std::set<std::string> walkedFolders;

    JUCE_LEAK_DETECTOR (OvPresetListing)
};
