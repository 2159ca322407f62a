// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One mark of one pupil: a record of the class journal. Each record is a UTF-8 JSON file of its
// own, written whole and never appended to, so many computers can write into one shared folder at
// once without locks. This file knows the fields and their JSON; where the files go and how they
// are written is the journal service's business.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lucheved {

// One problem, test picture, check or trial. A problem or a check has an answer and a verdict; a
// trial of the refraction lab has n and Δn instead (its `right` stays empty).
struct JournalItem {
    JournalItem(int number = 0, const QString &answer = {}, std::optional<bool> right = {},
                std::optional<double> n = {}, std::optional<double> deltaN = {})
        : number(number), answer(answer), right(right), n(n), deltaN(deltaN) {}

    int number = 0;
    QString answer;             // what the pupil typed or measured, as shown
    std::optional<bool> right;  // absent for a trial of lab 4
    std::optional<double> n;    // lab 4: the refractive index of the trial
    std::optional<double> deltaN; // lab 4: its error
    QStringList numbers;        // a problem with the pupil's own numbers: each as shown ("разность хода = 2,25 мкм")
    QString key;                // and the key computed from them ("" for a problem of the bank)
};

struct JournalRecord {
    QString program;   // "Лучевед"
    QString version;
    QString work;      // the window's title without the program's name, e.g. "Тест: спектры"
    QString pupil;
    std::optional<int> variant;
    QDateTime started;
    QDateTime finished;
    QString computer;
    QString account;
    QList<JournalItem> items;
    std::optional<int> mark;
    std::optional<int> errors;
};

// The record as a JSON object: fields in English, values as shown to the pupil, times in ISO 8601
// with the UTC offset, a missing variant, mark or error count as null.
QJsonObject toJson(const JournalRecord &record);

// The record a JSON file holds, or nothing when the bytes are not a record of this program (not
// JSON, not an object, a wrong field type, no work): a file in a shared folder is untrusted input.
std::optional<JournalRecord> recordFromJson(const QByteArray &bytes);

// The bytes of the file: indented UTF-8 JSON.
QByteArray recordBytes(const JournalRecord &record);

// ISO 8601 with the UTC offset ("2026-12-13T09:05:00+03:00"), which Qt writes as "Z" for UTC only
// when asked; this always writes the offset.
QString isoWithOffset(const QDateTime &time);

// 16 hexadecimal digits of 64 random bits from the system's source of randomness, for a part of a
// file name in the journal folder nobody can guess: in a hand-in folder a pupil who cannot list
// the folder cannot open, change or remove another pupil's file without its name.
QString unguessablePart();

// A file name no other computer or process can produce: date-time, computer, process id, a
// per-process counter and, given one, the unguessable part, e.g.
// "20261213-090500-123_kab12-pc3_4711_7_9f3c0a61d2b84e57.json". The readable part is the teacher's;
// the computer name is reduced to safe characters.
QString recordFileName(const QDateTime &time, const QString &computer, qint64 processId, int counter,
                       const QString &unguessable = QString());

// A name a pupil typed, made safe to be one folder name inside the journal folder: separators,
// control characters and characters a file system refuses become "_", no leading dot, no "..",
// at most 64 characters, never empty ("без имени").
QString safeFolderName(const QString &typed);

// The name of a picture of the work taken at time, without its suffix, as a pupil would write it:
// "Задачи - волновая оптика_2026-12-14_09-10-05" (the colon of a title reads as a dash; the rest is
// made safe as a folder name is).
QString pictureBaseName(const QString &work, const QDateTime &time);

} // namespace lucheved
