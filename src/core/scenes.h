#pragma once

namespace qorva {

inline constexpr const char *SPLASH_SCENE = "SplashScreen", *LOBBY_SCENE = "Lobby", *BATTLE_SCENE = "QORVA";

/// Adds the data store and the other objects that last as long as the application.
void addLastingServices();

/// Clears the data store and starts again from the splash screen.
void restartGame();

/// `restartGame` as a dialog's callback.
inline constexpr auto RESTART_GAME = [](const auto&) { restartGame(); };

} // namespace qorva
