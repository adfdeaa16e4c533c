// What an English look-up shows first in the shipped dictionary
// (build/share/Brushwell/MainDict.bw1, made by tools/make-data.sh): for each
// of 100 common English words, the first three rows of the result list, as
// the main window fills it (every definition whose key is the typed word,
// one row per entry, rows by definition rank), and whether they hold a
// common translation. The words are the first 100 nouns, verbs, adjectives
// and adverbs of SUBTLEX-US (the frequency of words in the subtitles of
// American films and series; function words, names and interjections
// passed over), each with the translations a learner expects to meet first.
// Prints the share and the words whose rows miss.
#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/import/ImportBench.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/orders/OrderComparisons.h"
#include "dictionary/orders/SortOrderTypes.h"

namespace {

struct TCommonWord {
    const char* English;
    const char16_t* Translations;   // simplified, separated by blanks
};

const TCommonWord CommonWords[] = {
    {"know", u"知道 认识 懂"}, {"get", u"得到 拿 获得 收到 取得"}, {"go", u"去 走 行"},
    {"like", u"喜欢 像 爱"}, {"come", u"来"}, {"want", u"要 想 想要"}, {"think", u"想 认为 觉得 思考"},
    {"good", u"好"}, {"see", u"看 看见 见 看到"}, {"look", u"看 望 瞧"}, {"take", u"拿 带 取 采取"},
    {"man", u"男人 人 男"}, {"time", u"时间 次 时候"}, {"tell", u"告诉 讲 说"}, {"say", u"说 讲"},
    {"make", u"做 制造 使 作 造"}, {"need", u"需要 要 需"}, {"mean", u"意思 意味 意味着 指"}, {"give", u"给 给予"},
    {"love", u"爱 爱情 喜爱"}, {"people", u"人 人们 人民"}, {"thing", u"东西 事 事情 物"},
    {"help", u"帮助 帮 帮忙"}, {"night", u"夜 晚上 夜晚 夜里"}, {"call", u"叫 打电话 称 呼叫"},
    {"talk", u"说话 谈 谈话 讲话"}, {"find", u"找到 发现 找"}, {"wait", u"等 等待 等候"},
    {"put", u"放 摆 搁"}, {"great", u"伟大 大 很好 巨大"}, {"day", u"天 日 日子 白天"},
    {"work", u"工作 劳动 干活"}, {"life", u"生活 生命 人生"}, {"better", u"更好 较好"}, {"home", u"家 家庭"},
    {"new", u"新 新的"}, {"last", u"最后 上 末"}, {"stop", u"停 停止 站"}, {"keep", u"保持 留 保留 保存"},
    {"big", u"大"}, {"long", u"长"}, {"nice", u"好 好看 漂亮"}, {"name", u"名字 名 名称"},
    {"money", u"钱 金钱 货币"}, {"feel", u"感觉 觉得 感到"}, {"believe", u"相信 认为 信"},
    {"old", u"老 旧 古老"}, {"place", u"地方 地点 处"}, {"fine", u"好 细 罚款"},
    {"kind", u"种 类 善良 种类"}, {"leave", u"离开 留 走"}, {"girl", u"女孩 姑娘 女孩子"},
    {"hear", u"听到 听见 听"}, {"father", u"父亲 爸爸 爸"}, {"bad", u"坏 不好 差"}, {"listen", u"听"},
    {"remember", u"记得 记住 记"}, {"boy", u"男孩 男孩子"}, {"wrong", u"错 错误 不对"},
    {"stay", u"留 待 住 呆"}, {"house", u"房子 房屋 房 家 屋"}, {"baby", u"婴儿 宝宝 宝贝 娃娃"},
    {"care", u"关心 关怀 照顾 在乎 小心"}, {"mind", u"心 头脑 介意 精神"}, {"ask", u"问 请求 要求"},
    {"car", u"车 汽车 轿车"}, {"understand", u"懂 理解 明白 了解"}, {"mother", u"母亲 妈妈 妈"},
    {"try", u"试 尝试 努力 试图"}, {"world", u"世界"}, {"next", u"下 下一个 其次 接着"},
    {"kill", u"杀 杀死"}, {"dead", u"死 死的 死了"}, {"real", u"真 真的 真正 真实"},
    {"room", u"房间 屋子 房 室"}, {"morning", u"早上 上午 早晨"}, {"woman", u"女人 妇女 女子"},
    {"today", u"今天 今日"}, {"friend", u"朋友 友"}, {"move", u"移动 动 搬 搬家"}, {"job", u"工作 职业"},
    {"son", u"儿子 子"}, {"best", u"最好 最佳"}, {"ready", u"准备好 准备"}, {"minute", u"分钟 分"},
    {"head", u"头 头部 首"}, {"idea", u"主意 想法 意见 观念"}, {"play", u"玩 打 播放 演奏 玩耍"},
    {"family", u"家庭 家 家人 家族"}, {"meet", u"见面 遇见 会 遇到 碰见"}, {"run", u"跑 奔跑 运行"},
    {"live", u"住 生活 活"}, {"start", u"开始 起点"}, {"kid", u"孩子 小孩"},
    {"happy", u"高兴 快乐 幸福 开心"}, {"school", u"学校"}, {"problem", u"问题 难题"},
    {"watch", u"看 手表 观看 注视"}, {"bring", u"带 带来 拿来"},
    {"open", u"开 打开 开放"},
};

// The entries of the result rows for Word, in the order the list shows them.
QList<int> ResultEntries(TDictionary& Dict, const QString& Word)
{
    const int count = Dict.GetDefinitionCount(1);
    const TDefinitionKeyComparison comparison(Word);
    auto keyAt = [&](int position) {
        return Dict.OrderKeyOfDefinition(Dict.DefinitionAtSortPosition(position, 1, dsoSortKey));
    };
    int lo = 1, hi = count + 1;   // the first position whose key is not below the word
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (comparison.Compare(keyAt(mid)) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    QList<std::pair<qint32, int>> rows;   // definition rank, entry
    QSet<int> seen;
    for (int p = lo; p <= count && comparison.KeyEquals(keyAt(p)); ++p) {
        const int def = Dict.DefinitionAtSortPosition(p, 1, dsoSortKey);
        const int entry = Dict.GetDefinitionEntry(def);
        if (entry > 0 && !seen.contains(entry)) {
            seen.insert(entry);
            rows.append({Dict.GetDefinitionRank(def), entry});
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<int> entries;
    for (const auto& row : rows)
        entries.append(row.second);
    return entries;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    QTemporaryDir user;
    if (!bench::LoadShippedData(user.path()))
        return 1;
    TDictionary& dict = *GetDictionary();
    int held = 0, total = 0;
    QStringList missed;
    for (const TCommonWord& word : CommonWords) {
        const QStringList expected = QString::fromUtf16(word.Translations).split(u' ');
        const QList<int> entries = ResultEntries(dict, QString::fromLatin1(word.English));
        QStringList firstThree;
        for (int i = 0; i < qMin(3, int(entries.size())); ++i)
            firstThree.append(dict.GetSimplified(entries[i]));
        const bool hit = std::any_of(firstThree.cbegin(), firstThree.cend(),
                                     [&](const QString& h) { return expected.contains(h); });
        ++total;
        held += hit ? 1 : 0;
        if (!hit)
            missed.append(QStringLiteral("%1: %2").arg(QString::fromLatin1(word.English), firstThree.join(u' ')));
    }
    std::printf("English look-ups whose first three rows hold a common translation: %d of %d (%.0f%%)\n", held,
                total, 100.0 * held / total);
    for (const QString& m : missed)
        std::printf("  %s\n", qPrintable(m));
    bench::FreeShippedData();
    return 0;
}
