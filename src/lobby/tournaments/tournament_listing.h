#pragma once

#include "lobby/row_parts.h"
#include "lobby/timing.h"

namespace qorva {

class MainLobby;

/// "Lvl 5+", "Lvl 5 to 9" or "Lvl 1 to 9"; nothing for a tournament that is open to all.
std::optional<std::string> levelRangeText(const Tournament& tournament);

/// The figures that a tournament's row and its page both show.
struct TournamentFigures {
    Text* numEntriesValue = nullptr;
    Text* maxEntriesValue = nullptr;
    Text* yourRankValue = nullptr;
    Text* timeLeftValue = nullptr;
    Widget* entryFee = nullptr;
    Text* entryFeeValue = nullptr;

    static TournamentFigures build(Widget& parent, const Place& entries, const Place& rank, const Place& timeLeft);
    void buildEntryFee(Widget& parent, const Place& place);

    /// All but a time left that counts down.
    void show(const Tournament& tournament) const;
    void clear() const;
};

/// One row of the tournament list.
class TournamentListing : public Component {
public:
    static TournamentListing& build(Widget& list, MainLobby& lobby);

    /// `requestedAt` is the device's time when the list was asked for.
    void populateData(const Tournament& tournament, DateTime requestedAt);
    /// Hides the row once its tournament has ended.
    void updateTimeLeft();

    /// What the lobby's guide points at.
    struct GuideTargets {
        Widget* mapImage = nullptr;
        Widget* mapTitle = nullptr;
        Widget* numEntriesTitle = nullptr;
        Widget* yourRankTitle = nullptr;
        Widget* timeLeftTitle = nullptr;
        Button* viewButton = nullptr;
    };
    GuideTargets guideTargets;

private:
    void showGoldenTicket(bool shown);
    void onViewDetails();
    void onGoldenTicketToolTip();

    MainLobby* mainLobby = nullptr;
    RowBackground background;
    Widget* goldenTicket = nullptr;
    Widget* glow = nullptr;
    MapPreview mapImage;
    Text* mapTitle = nullptr;
    DifficultyTag difficulty;
    Text* levelRestriction = nullptr;
    TournamentFigures figures;

    int tournId = 0;
    Countdown timeLeft;
};

} // namespace qorva
