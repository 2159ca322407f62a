// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulatedclass.h"

#include "services/os.h"

#include <QDir>
#include <QFile>

#include <random>

namespace lucheved {

QDateTime schoolTime(const QDate &day, int hour, int minute)
{
    // The offset is fixed at +03:00 rather than taken from the local zone, so records come out the
    // same on any machine.
    return QDateTime(day, QTime(hour, minute), Qt::OffsetFromUTC, 3 * 3600);
}

JournalRecord sampleRecord(const QString &pupil, const QString &work, std::optional<int> variant,
                           const QDateTime &finished, const QList<bool> &verdicts)
{
    JournalRecord r;
    r.program = QStringLiteral("Лучевед");
    r.version = QStringLiteral("0.1.0");
    r.work = work;
    r.pupil = pupil;
    r.variant = variant;
    r.started = finished.addSecs(-20 * 60);
    r.finished = finished;
    // The desk number is the sum of the name's UTF-16 code units, modulo 15, plus 1, so it lies in
    // 1..15 and a pupil always gets the same computer. For example, "AB" gives 65 + 66 = 131, and
    // 131 % 15 + 1 = 12, which is kab12-pc12.
    int desk = 0;
    for (const QChar c : pupil)
        desk += c.unicode();
    r.computer = QStringLiteral("kab12-pc%1").arg(desk % 15 + 1);
    // The account that writes the files, as the program records it: the view then shows each
    // record under its file's owner without a mark.
    r.account = os::accountName();
    int errors = 0;
    for (int i = 0; i < verdicts.size(); ++i) {
        JournalItem item;
        item.number = i + 1;
        // The answers are 100, 117, 134, … for items 1, 2, 3; only the verdict decides whether an
        // item counts as right.
        item.answer = QString::number(100 + 17 * i);
        item.right = verdicts[i];
        errors += verdicts[i] ? 0 : 1;
        r.items.append(item);
    }
    // With no verdicts, errors and mark keep their defaults. Otherwise 0 errors give 5, 1 gives 4,
    // 2 gives 3, and 3 or more give 2.
    if (!verdicts.isEmpty()) {
        r.errors = errors;
        r.mark = errors == 0 ? 5 : errors == 1 ? 4 : errors == 2 ? 3 : 2;
    }
    return r;
}

bool writeRecordFile(const QString &folder, const JournalRecord &record, const QString &fileName)
{
    // The counter lives for the whole process, so each name built here gets the next number; 4711
    // is passed unchanged every time.
    static int counter = 0;
    QDir().mkpath(folder);
    const QString name = fileName.isEmpty() ? recordFileName(record.finished, record.computer, 4711, ++counter) : fileName;
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An empty write counts as a failure.
    return file.write(recordBytes(record)) > 0;
}

QList<JournalRecord> simulatedClass(int count, const QDate &lastDay, int days, unsigned seed)
{
    static const char16_t *const kPupils[] = {
        u"Иванова Анна, 9А", u"Петров Пётр, 9А", u"Сидоров Илья, 9А", u"Кузнецова Алёна, 9А",
        u"Смирнов Егор, 9А", u"Попова Дарья, 9А", u"Волков Артём, 9А", u"Морозова Софья, 9А",
        u"Новиков Максим, 9А", u"Фёдорова Полина, 9А", u"Лебедев Кирилл, 9А", u"Козлова Ева, 9А",
        u"Соколов Матвей, 9А", u"Павлова Ульяна, 9А", u"Семёнов Глеб, 9А", u"Голубева Вера, 9А",
        u"Виноградов Лев, 9А", u"Богданова Ксения, 9А", u"Орлов Тимофей, 9А", u"Зайцева Мила, 9А",
    };
    // Work, variants (0: none), problems, and how likely each problem is answered right.
    struct Work {
        const char16_t *name;
        int variants;
        QList<double> right;
    };
    const Work kWorks[] = {
        {u"Задачи: волновая оптика", 2, {0.95, 0.9, 0.85, 0.4, 0.9, 0.8}},
        {u"Задачи: квантовая физика", 2, {0.95, 0.8, 0.5, 0.9, 0.85, 0.85}},
        {u"Задачи: преломление света", 2, {0.95, 0.85, 0.9, 0.6, 0.8, 0.7}},
        {u"Тест: спектры", 0, {0.95, 0.8, 0.9, 0.4, 0.9}},
        {u"Лабораторная работа №6", 0, {0.6}},
    };
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    QList<JournalRecord> records;
    records.reserve(count);
    // Every record draws from the engine in this fixed order, so reordering these draws changes
    // the whole class made from a given seed.
    for (int k = 0; k < count; ++k) {
        const QString pupil = QString::fromUtf16(kPupils[engine() % std::size(kPupils)]);
        const Work &work = kWorks[engine() % std::size(kWorks)];
        // days is clamped to at least 1 so the modulo never divides by zero; with days = 5, the
        // day is lastDay minus 0 to 4.
        const QDate day = lastDay.addDays(-int(engine() % unsigned(std::max(1, days))));
        const int lesson = int(engine() % 3);
        // The lesson 0..2 gives hours 9..11, minutes 5..49 and seconds 0..59.
        const QDateTime finished = schoolTime(day, 9 + lesson, int(engine() % 45) + 5).addSecs(int(engine() % 60));
        const std::optional<int> variant = work.variants ? std::optional<int>(int(engine() % 2) + 1) : std::nullopt;
        QList<bool> verdicts;
        // The second variant is a little harder, so its chart differs from the first one's.
        const double harder = variant == 2 ? 0.1 : 0.0;
        for (double p : work.right)
            verdicts << (uniform(engine) < p - harder);
        records << sampleRecord(pupil, QString::fromUtf16(work.name), variant, finished, verdicts);
    }
    return records;
}

QStringList surnamesOf(const QList<JournalEntry> &entries)
{
    QStringList names;
    for (const JournalEntry &e : entries)
        names << e.record.pupil.section(QLatin1Char(' '), 0, 0);
    return names;
}

} // namespace lucheved
