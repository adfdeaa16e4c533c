#pragma once
// Points the shared data folder at the pattern files the data step built
// (BW_BUILT_DATA, build/share/Brushwell) for the life of the object,
// with the pattern module freed on both ends. Files that are not there fail
// the test with a message that says how to build them.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "dictionary/patterns/ChinesePatterns.h"
#include "foundation/Global.h"

class TBuiltPatterns {
public:
    TBuiltPatterns() : m_savedShared(SharedFolder)
    {
        const QString folder = QStringLiteral(BW_BUILT_DATA);
        for (const char* name : {"CustSgmt.bw2", "RomPatts.bw2"}) {
            const QString path = folder + '/' + name;
            if (!QFileInfo::exists(path))
                ADD_FAILURE() << path.toStdString() << " is missing: build it with the data step "
                              << "(bw-patterns data/patterns build/share/Brushwell)";
        }
        SharedFolder = folder + '/';
        FreeChinesePatterns();
    }
    ~TBuiltPatterns()
    {
        FreeChinesePatterns();
        SharedFolder = m_savedShared;
    }
    TBuiltPatterns(const TBuiltPatterns&) = delete;
    TBuiltPatterns& operator=(const TBuiltPatterns&) = delete;

private:
    QString m_savedShared;
};
