/*
 * Declares the release notes dialog, which fetches its text on show() and keeps the built notes
 * for a while.
 */
#pragma once

#include "art/kit.h"
#include "core/records/account.h"
#include "lobby/timing.h"

namespace qorva {

class MainLobby;

/// What changed in each release.
class PatchNotes : public Component {
public:
    static PatchNotes& build(Widget& parent, MainLobby& lobby);

    void show();
    void close() { setActive(false); }

private:
    void onPatchNotesLoaded(const std::string& results);
    void onPatchNotes400();
    void addNote(std::string versionAndDate, const std::vector<std::string>& paragraphs);

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    ScrollView* content = nullptr;
    Widget* failedToLoad = nullptr;
    // Notes count as fresh for ten minutes after a load, so reopening within that time sends no
    // request.
    TimedCache cache{std::chrono::seconds{600}};
};

} // namespace qorva
