/*
 * Holds the SQL that creates the server's SQLite tables and indexes. Nearly everything hangs off a
 * row in `players`, and what belongs to one attempt hangs off `battles`. Several rules that the
 * queries lean on are kept here as constraints: balances cannot fall below zero, a series has one
 * tournament for each start time, and pairs such as player and tower are primary keys, which is
 * what lets an insert turn into an update or a replacement. Changing such a key means changing the
 * statements that conflict on it.
 */
#pragma once

namespace qorva::server {

// The statements below do not say IF NOT EXISTS, so they suit an empty database: a second run
// fails at the first table. Editing them does not alter a database that already exists. SQLite
// checks the REFERENCES clauses only on a connection that has foreign keys switched on.
// `battles.tournament` has no such clause because it may also stand for an arcade stage, while
// `scores.tournament` must name a row in `tournaments`. The `ticket_week` row starts at 0, a time
// long past, so the first catch-up with the clock replaces it with a real end.
inline constexpr int SCHEMA_VERSION = 1;

// Times are seconds since 1970. AUTOINCREMENT keeps a retried request from meeting a new row under an old id.
inline constexpr const char* SCHEMA = R"(
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    installation_hash TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    joined_at INTEGER NOT NULL,
    seen_at INTEGER NOT NULL,
    ask_for_review_at INTEGER NOT NULL,
    review_rewarded INTEGER NOT NULL DEFAULT 0,
    exp INTEGER NOT NULL DEFAULT 0,
    gold INTEGER NOT NULL CHECK (gold >= 0),
    gems INTEGER NOT NULL CHECK (gems >= 0),
    tickets INTEGER NOT NULL DEFAULT 0 CHECK (tickets >= 0),
    stars INTEGER NOT NULL DEFAULT 0,
    shop_renews_at INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX players_by_exp ON players (exp DESC, id);
CREATE INDEX players_by_stars ON players (stars DESC, id);

CREATE TABLE tokens (hash TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players, expires_at INTEGER NOT NULL);
CREATE INDEX tokens_by_expiry ON tokens (expires_at);

CREATE TABLE tutorials (
    player INTEGER NOT NULL REFERENCES players, position INTEGER NOT NULL, value INTEGER NOT NULL,
    PRIMARY KEY (player, position)
) WITHOUT ROWID;

CREATE TABLE power_ups (
    player INTEGER NOT NULL REFERENCES players, power_up INTEGER NOT NULL, level INTEGER NOT NULL,
    PRIMARY KEY (player, power_up)
) WITHOUT ROWID;

CREATE TABLE tower_exp (
    player INTEGER NOT NULL REFERENCES players, tower INTEGER NOT NULL, exp INTEGER NOT NULL,
    PRIMARY KEY (player, tower)
) WITHOUT ROWID;

CREATE TABLE relics (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players,
    type INTEGER NOT NULL, level INTEGER NOT NULL,
    tower INTEGER NOT NULL, slot INTEGER NOT NULL -- Both -1 when it is on no tower.
);
CREATE INDEX relics_by_player ON relics (player);

CREATE TABLE shop_cards (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players,
    position INTEGER NOT NULL, type INTEGER NOT NULL, level INTEGER NOT NULL,
    price INTEGER NOT NULL, currency INTEGER NOT NULL, sale_percent INTEGER NOT NULL,
    UNIQUE (player, position)
);

CREATE TABLE daily_claims (
    player INTEGER NOT NULL REFERENCES players, reward INTEGER NOT NULL, upper_row INTEGER NOT NULL,
    PRIMARY KEY (player, reward, upper_row)
) WITHOUT ROWID;

CREATE TABLE mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players, type INTEGER NOT NULL, data TEXT NOT NULL
);
CREATE INDEX mail_by_player ON mail (player);

-- A tournament keeps the rules it opened with, whatever happens to the content files.
CREATE TABLE tournaments (
    id INTEGER PRIMARY KEY,
    series TEXT NOT NULL, rules TEXT NOT NULL,
    starts_at INTEGER NOT NULL, ends_at INTEGER NOT NULL,
    settled INTEGER NOT NULL DEFAULT 0,
    UNIQUE (series, starts_at)
);
CREATE INDEX unsettled_tournaments ON tournaments (ends_at) WHERE NOT settled;

-- Its one row holds when the golden tickets now in hand lapse.
CREATE TABLE ticket_week (ends_at INTEGER NOT NULL);
INSERT INTO ticket_week VALUES (0);

-- One attempt at a tournament or an arcade stage, with as much of it as has been counted.
CREATE TABLE battles (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players, tournament INTEGER NOT NULL,
    reported INTEGER NOT NULL DEFAULT 0, bought_lives INTEGER NOT NULL DEFAULT 0,
    shots INTEGER NOT NULL DEFAULT 0, kills INTEGER NOT NULL DEFAULT 0,
    built INTEGER NOT NULL DEFAULT 0, sold INTEGER NOT NULL DEFAULT 0,
    arcade_answer TEXT NOT NULL DEFAULT ''
);
CREATE INDEX battles_by_player ON battles (player, tournament);

CREATE TABLE battle_towers (
    battle INTEGER NOT NULL REFERENCES battles, tower INTEGER NOT NULL, built INTEGER NOT NULL,
    PRIMARY KEY (battle, tower)
) WITHOUT ROWID;

-- Each player's best. Of equal scores, the earlier battle's stands higher.
CREATE TABLE scores (
    player INTEGER NOT NULL REFERENCES players, tournament INTEGER NOT NULL REFERENCES tournaments,
    score INTEGER NOT NULL, battle INTEGER NOT NULL, waves INTEGER NOT NULL,
    prize TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (player, tournament)
) WITHOUT ROWID;
CREATE INDEX standings ON scores (tournament, score DESC, battle);

CREATE TABLE stages (
    player INTEGER NOT NULL REFERENCES players, stage INTEGER NOT NULL, stars INTEGER NOT NULL,
    top_collected INTEGER NOT NULL DEFAULT 0, bottom_collected INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, stage)
) WITHOUT ROWID;

CREATE TABLE player_maps (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players, map TEXT NOT NULL, saved_at INTEGER NOT NULL,
    submitted_map TEXT NOT NULL DEFAULT '' -- The map as it was when sent in for review.
);
CREATE INDEX player_maps_by_player ON player_maps (player);

CREATE TABLE client_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players, logged_at INTEGER NOT NULL,
    code INTEGER NOT NULL, message TEXT NOT NULL, data TEXT NOT NULL
);

CREATE TABLE screenshots (player INTEGER NOT NULL REFERENCES players, position INTEGER NOT NULL, png BLOB NOT NULL);
)";

} // namespace qorva::server
