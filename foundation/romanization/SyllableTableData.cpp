/*
 * Holds the spellings that scheme detection votes with, as two constant texts. SplitList cuts each
 * at its spaces into a set, so the order of the entries carries no meaning and a repeated one
 * would count once. The words looked up in those sets have been lower-cased, stripped of the
 * digits 1 to 6 and had ü turned into v, so an entry holding a capital, a tone digit or ü could
 * not match. Each function returns a pointer to a string literal, which lives as long as the
 * program and must not be freed or written to.
 */
#include "foundation/romanization/SyllableTableData.h"

// Every syllable of standard Mandarin (ü written v) and of Cantonese in Yale
// spelling, toneless, separated by single spaces.

const char* PinyinSyllableList()
{
    // Adjacent literals join into one string, so the space at the end of each line is what parts
    // its last syllable from the first of the next: without it 'can' and 'cang' would become
    // 'cancang'. The space after the final 'zuo' adds no entry, because SplitList skips empty
    // parts. v appears only after l and n, as in 'lv' and 'nve'; after j, q, x and y the vowel is
    // written u, as in 'ju' and 'xue'. Syllables without a vowel, such as 'hm' and 'ng', are
    // entries too.
    return
    "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can "
    "cang cao ce cei cen ceng cha chai chan chang chao che chen cheng chi chong chou chu chua "
    "chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo da dai dan dang dao de "
    "dei den deng di dia dian diang diao die ding diu dong dou du duan dui dun duo e ei en eng "
    "er fa fan fang fei fen feng fiao fo fou fu ga gai gan gang gao ge gei gen geng gong gou gu "
    "gua guai guan guang gui gun guo ha hai han hang hao he hei hen heng hm hng hong hou hu hua "
    "huai huan huang hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun "
    "ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan "
    "lang lao le lei leng li lia lian liang liao lie lin ling liu lo long lou lu lv luan lve "
    "lun lvn luo m ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu "
    "n na nai nan nang nao ne nei nen neng ng ni nia nian niang niao nie nin ning niu nong nou "
    "nu nv nuan nve nun nuo o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po "
    "pou pu qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun ran rang rao re ren "
    "reng ri rong rou ru rua ruan rui run ruo sa sai san sang sao se sei sen seng sha shai shan "
    "shang shao she shei shen sheng shi shong shou shu shua shuai shuan shuang shui shun shuo "
    "si song sou su suan sui sun suo ta tai tan tang tao te tei teng ti tian tiao tie ting tong "
    "tou tu tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian xiang xiao xie xin "
    "xing xiong xiu xu xuan xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun "
    "za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong "
    "zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo ";
}

// This one list serves three schemes: YaleSyllables takes it as it stands, and the Sidney Lau and
// Jyutping sets are made by respelling its entries. Adding or removing a syllable can therefore
// shift the votes of all three Cantonese candidates, and the count given in the header has to be
// changed with it.
const char* YaleSyllableList()
{
    // The low-tone 'h' is not written: the entry is 'nei', not 'neih'. Some spellings are Pinyin
    // ones as well and cannot tell the two apart: 'nei' and 'hou' stand in both lists, so 'nei5
    // hou2' scores 2 for Pinyin and 2 for Yale, and VoteScheme answers rsNone. Spellings found in
    // one list decide between them: 'hau' and 'hok' count for Yale, 'hao' for Pinyin.
    return
    "a aai aak aam aan aang aap aat aau ai ak am an ang ap at au ba baai baak baan baang baat "
    "baau bai bak bam ban bang bat bau be bei bek beng bik bin bing bit biu bo bok bong bou bui "
    "buk bun bung but cha chaai chaak chaam chaan chaang chaap chaat chaau chai chak cham chan "
    "chang chap chat chau che chek cheng cheui cheuk cheun cheung cheut chi chik chim chin "
    "ching chip chit chiu cho choi chok chong chou chuk chun chung chyu chyun chyut da daai "
    "daak daam daan daang daap daat daau dai dak dam dan dang dap dat dau de dei dek deng deu "
    "deui deuk deun deung deut di dik dim din ding dip dit diu do doi dok dong dou duk dung "
    "dyun dyut e ei eu eut fa faai faak faan faat faau fai fan fang fat fau fe fei fik fing fit "
    "fiu fo fok fong fu fui fuk fun fung fut ga gaai gaak gaam gaan gaang gaap gaat gaau gai "
    "gak gam gan gang gap gat gau ge gei geng gep geu geui geuk geung gik gim gin ging gip git "
    "giu go goi gok gon gong got gou gu gui guk gun gung gwa gwaai gwaak gwaan gwaang gwaat "
    "gwai gwan gwang gwat gwe gwi gwik gwing gwit gwo gwok gwong gyun gyut ha haai haak haam "
    "haan haang haap haat haau hai hak ham han hang hap hat hau he hei hek heng heu heui heung "
    "hi him hin hing hip hit hiu hm hng ho hoi hok hon hong hot hou huk hung hyun hyut ja jaai "
    "jaak jaam jaan jaang jaap jaat jaau jai jak jam jan jang jap jat jau je jek jeng jeu jeui "
    "jeuk jeun jeung jeut ji jik jim jin jing jip jit jiu jo joi jok jong jou jui juk jung jyu "
    "jyun jyut ka kaai kaak kaam kaan kaap kaat kaau kai kak kam kan kang kap kat kau ke kei "
    "kek kep keu keui keuk keung kik kim kin king kip kit kiu ko koi kok kong ku kui kuk kung "
    "kut kwa kwaai kwaak kwaan kwaang kwaat kwai kwan kwik kwok kwong kwui kwun kyun kyut la "
    "laai laak laam laan laang laap laat laau lai lak lam lan lang lap lat lau le lei lek lem "
    "leng leu leui leuk leun leung leut li lik lim lin ling lip lit liu lo loi lok long lou luk "
    "lung lyun lyut m ma maai maak maan maang maat maau mai mak mam man mang mat mau me mei "
    "meng mi mik min ming mit miu mo moi mok mong mou mui muk mun mung mut na naai naam naan "
    "naang naap naat naau nai nak nam nan nang nap nat nau ne nei neng neui neung neut ng nga "
    "ngaai ngaak ngaam ngaan ngaang ngaap ngaat ngaau ngai ngak ngam ngan ngang ngap ngat ngau "
    "nge ngi ngit ngo ngoi ngok ngon ngong ngou nguk ngung ni nik nim nin ning nip nit niu no "
    "noi nok nong nou nuk nung nyun o oi ok on ong ou pa paai paak paan paang paau pai pak pan "
    "pang pat pau pe pei pek peng pik pin ping pit piu po pok pong pou pui puk pun pung put sa "
    "saai saak saam saan saang saap saat saau sai sak sam san sang sap sat sau se sei sek seng "
    "seu seui seuk seun seung seut si sik sim sin sing sip sit siu so soi sok song sou suk sung "
    "syu syun syut ta taai taam taan taang taap taat taau tai tam tan tang tap tat tau tek teng "
    "teu teui teun ti tik tim tin ting tip tit tiu to toi tok tong tou tuk tung tyun tyut uk "
    "ung wa waai waak waan waang waat wai wak wan wang wat wau we wik wing wo wok wong wu wui "
    "wun wut ya yaai yaak yaang yaap yaau yai yam yan yap yat yau ye yeng yeui yeuk yeun yeung "
    "yi yik yim yin ying yip yit yiu yo yu yuk yun yung yut ";
}
