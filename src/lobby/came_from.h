#pragma once

namespace qorva {

/// The screen from which a profile or a tournament's page was opened, and to which it returns.
enum class CameFrom { Lobby, Inbox, GameHistory, TournDetails, GlobalLeaderboard };

} // namespace qorva
