#pragma once

#include "core/data_manager.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace qorva {

class MainLobby;

/// The player bar. Whatever it shows it also writes to the data store, so the two move together.
class UserInfo : public Component {
public:
    /// Makes `bar`, a full-screen widget, the player bar. Level-up popups open under `popups`.
    static UserInfo& build(Widget& bar, Widget& popups, MainLobby& lobby);

    /// Count-ups run on while the bar is hidden.
    void setShown(bool shown);
    void setUsername(const std::string& name) { username->setText(name); }

    void setLevelExp(int level, int exp);
    /// Counts up to a new total. The awards are held back until the level-up popup is claimed.
    void updateLevelExp(int newValue, int level, int levelUpGold, int levelUpGems, int levelUpPoints);

    /// At once.
    void setGold(int amount, bool additive, bool skipSound);
    void setGems(int amount, bool additive, bool skipSound);
    void setGoldenTickets(int amount, bool additive, bool skipSound);

    /// Counts to a new total or, when additive, by a change.
    void updateGoldWithAnimation(int newValue, bool additive);
    void updateGemsWithAnimation(int newValue, bool additive);

    Button& profileButton() const { return *userInfoButton; }
    /// Where the guide points to show the way to the profile.
    Widget& expBarContainer() const { return expFill->widget(); }
    Button& goldButton() const { return *gold.button; }
    Button& gemsButton() const { return *gems.button; }
    Button& goldenTicketsButton() const { return *goldenTickets.button; }

    Widget& goldIcon() const { return *gold.icon; }
    Widget& gemsIcon() const { return *gems.icon; }
    Widget& goldenTicketIcon() const { return *goldenTickets.icon; }

private:
    /// One currency on the bar.
    struct Counter {
        int DataManager::*amount;
        /// How long a count-up by this much takes. Golden tickets only ever fly in, and have none.
        float (*duration)(int64_t change) = nullptr;
        Text* text = nullptr;
        Widget* icon = nullptr;
        Button* button = nullptr;
        RoutineHandle countUp = {};
        int startValue = 0, endValue = 0;
        int levelUpAward = 0;

        void show(int value) const;
        void set(int value, bool additive);
    };

    static float goldDuration(int64_t change);
    static float gemsDuration(int64_t change);
    static void buildCounter(Counter& counter, Widget& row, std::string name, const char* icon, float width,
                             bool onSale);
    void buildPlayerCard();

    void countTo(Counter& counter, int newValue, bool additive);
    Routine CountCurrency(Counter* counter);
    Routine CountExp(int newValue);
    void showLevelExp();
    void openLevelUpScreen();

    MainLobby* mainLobby = nullptr;
    Widget* shownPart = nullptr;
    Widget* levelUpScreenContainer = nullptr;
    Button* userInfoButton = nullptr;
    Text* username = nullptr;
    Text* levelValue = nullptr;
    Text* expValue = nullptr;
    ProgressBar* expFill = nullptr;

    Counter gold{&DataManager::gold, goldDuration};
    Counter gems{&DataManager::gems, gemsDuration};
    Counter goldenTickets{&DataManager::goldenTickets};

    RoutineHandle expCountUp;
    bool didLevelUp = false;
    int levelUpLevel = 0, levelUpPointsToAward = 0;
};

} // namespace qorva
