#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

// A program folder in a temporary directory, with Datos/Biblia.Toh holding the given strand.
class TestCorpus
{
public:
    TestCorpus() = default;
    explicit TestCorpus(const QByteArray& strand) { write(strand); }

    QString folder() const { return m_dir.path(); }
    QString file() const { return m_dir.filePath("Datos/Biblia.Toh"); }

    void write(const QByteArray& strand) const
    {
        QDir(m_dir.path()).mkpath("Datos");
        QFile out(file());
        out.open(QIODevice::WriteOnly);
        out.write(strand);
    }

    // 3000 characters behind a "0101" marker: CASA at 200 and at 2000 (two forward hits at skip 1), LUZ at 206,
    // inside the first hit's matrix only; every other letter is b.
    static QByteArray smallStrand()
    {
        QByteArray strand(3000, 'b');
        strand.replace(0, 4, "0101");
        strand.replace(199, 4, "casa");
        strand.replace(1999, 4, "casa");
        strand.replace(205, 3, "luz");
        return strand;
    }

    // 600000 letters a and e in a fixed pseudo-random order: a term of nineteen e and one a has partial matches
    // at almost every start and skip, so a full-range search over it runs for seconds.
    static QByteArray slowStrand()
    {
        QByteArray strand(600000, 'a');
        uint32_t state = 12345;
        for (char& letter : strand) {
            state = state * 1664525u + 1013904223u;
            letter = (state >> 16) & 1 ? 'e' : 'a';
        }
        return strand;
    }

    // 1800000 letters a, e and i in a fixed pseudo-random order, where a term of nineteen e and one a matches
    // partly almost everywhere but whole only around the five copies of it written near the start: a full-range
    // search finds those first and then runs on for a long while.
    static QByteArray earlyHitsStrand()
    {
        QByteArray strand(1800000, 'a');
        uint32_t state = 54321;
        for (char& letter : strand) {
            state = state * 1664525u + 1013904223u;
            letter = "aei"[(state >> 16) % 3];
        }
        for (int copy = 0; copy < 5; ++copy)
            strand.replace(100 + 40 * copy, 20, "eeeeeeeeeeeeeeeeeeea");
        return strand;
    }

    static QByteArray realStrand()
    {
        QFile in(ZELVOR_CORPUS_FILE);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }

private:
    QTemporaryDir m_dir;
};
