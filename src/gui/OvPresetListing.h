#pragma once

#include <juce_core/juce_core.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

/** The preset folder as the preset menu and the preset arrows list it: the
    tree of its sub-folders and "*.zip" files, and the paths of the presets in
    menu order.

    Each folder shows its sub-folders first (hidden ones excluded, links
    followed, sorted case-sensitively), then its own preset files (the
    extension compared with case, hidden ones excluded, sorted the same way).

    A folder reached twice (through a link back to a parent, say) is walked
    once: folders are known by their device and inode.

    An entry that cannot be loaded is listed where it belongs, with the
    reason and no preset path, so that the arrows pass it: a name that is not
    valid UTF-8 (which cannot be given to the file functions; named as
    Latin-1 reads it), a link to a preset that is not there (a drive not
    mounted), or a "*.zip" that is no file (a pipe, a device).

    A listing holds at most 100,000 presets and walks at most 25,000
    folders, beyond any preset library; a larger tree (a home folder, a
    sample drive) stops there and the listing says from where on it was left
    out. Walking 20,000 folders takes some 300 ms.

    The listing is kept and reused while no walked folder has changed (each
    folder's modification time and identity are compared, a stat each, spread
    over up to four threads for a large tree), nor any link's target (its
    presence and identity); a folder changed within a few seconds of the walk
    is not trusted to show a later change in its time, so the next update
    walks again. Message thread only. */
class OvPresetListing
{
public:
    static constexpr int defaultMaxFiles = 100000;
    static constexpr int defaultMaxFolders = 25000;

    /** Lists the files matching the wildcard (compared with case). */
    explicit OvPresetListing (juce::String presetWildcard);

    /** Other limits (tests use small ones); the next update walks. */
    void setLimits (int maxFiles, int maxFolders);

    struct Entry
    {
        enum class Kind { folder, preset, unusable };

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

    /** The text shown for a preset name whose file cannot be loaded. */
    static juce::String unusableFileText (const juce::String& fileName, bool isDeadLink);

private:
    // What a later update compares: a folder's identity and time, or a link
    // to a preset's target (its presence and identity; its time is the
    // preset's own affair).
    struct Stamp
    {
        std::string path;
        bool timed = true;
        bool exists = false, isFolder = false, isFile = false;
        unsigned long long device = 0, inode = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;

        bool operator== (const Stamp& other) const noexcept;
    };

    // From the folder open as openFd where there is one, else by its path.
    static Stamp stampOf (const std::string& path, bool timed, int openFd = -1);
    bool isUnchanged (const juce::String& folder) const;
    // Lists the folder open as fd (-1: none) into `into`, and closes it.
    void walk (int fd, const std::string& path, const juce::String& relative, Entry& into);
    void addFolder (const std::string& path, const std::string& name, const juce::String& relative, Entry& into);
    // isLink: a link or an entry of unknown type, looked at by its path.
    void addFile (const std::string& path, const std::string& name, bool isLink, bool isRegular,
                  const juce::String& relative, Entry& into);
    bool hasRoomFor (bool folder, const juce::String& relative, const juce::String& name);

    const juce::String wildcard;
    int maxFiles = defaultMaxFiles, maxFolders = defaultMaxFolders;
    juce::String listedFolder;
    bool listed = false, reusable = false, stopped = false;
    Entry root;
    juce::StringArray paths;
    juce::String leftOutNote;
    std::vector<Stamp> stamps;

    // Device and inode of the folders walked by the walk under way.
    std::set<std::pair<unsigned long long, unsigned long long>> walkedFolders;

    JUCE_LEAK_DETECTOR (OvPresetListing)
};
