// SPDX-License-Identifier: GPL-3.0-or-later
// HistoryLocation: which database the training history lives in, from a connection setting.
#pragma once

#include <QString>

struct HistoryLocation
{
    QString driver; // "QSQLITE" or "QPSQL"; empty: the setting was not understood
    QString database; // SQLite: the file; PostgreSQL: the database name
    QString host;
    int port = -1;
    QString user;
    QString password;

    bool IsValid() const { return !driver.isEmpty() && !database.isEmpty(); }
    // For messages: the place without the password.
    QString Describe() const;
};

// Reads a connection setting: "postgresql://user:password@host:port/database" (also
// "postgres://"; user, password and port optional), "sqlite:/path/file.sqlite", or a plain
// file path, which means SQLite. Anything else gives an invalid location.
HistoryLocation ParseHistoryUrl(const QString &url);

// Where the program keeps its history: FIELDSHOT_HISTORY_URL when set, else the key "url" of
// history.ini in the program's data folder, else history.sqlite in that folder.
HistoryLocation DefaultHistoryLocation();

// The program's data folder (created when missing).
QString HistoryDataFolder();
