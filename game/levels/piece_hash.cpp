/*
 * Maps a pair of piece numbers to a third through a hash table. SetupPieceHash feeds the rules in
 * through AddHashPiece, and CombinedPiece searches with a temporary key. Hashing and comparison
 * must both ignore the order of the pair, or a swapped pair would be sought in the wrong bucket.
 */
#include "game/levels/piece_hash.h"

namespace {
constexpr int32_t kBuckets = 257;

struct Rule {
    uint16_t first, second, combined;
};
// Steps over steps, landings and the walls and ladders they cross.
constexpr Rule kRules[] = {
    {124, 635, 126},  {123, 636, 121},   {125, 379, 127},   {122, 380, 120},   {125, 635, 634},
    {122, 636, 637},  {1044, 123, 1912}, {276, 379, 1400},  {20, 635, 1656},   {1044, 124, 1913},
    {276, 380, 1401}, {20, 636, 1657},   {379, 2936, 2944}, {380, 2936, 2945},
};
}  // namespace

HashTableTemplate<HashLink> pieceHASH(HashProc, nullptr, CompProc, nullptr, kBuckets, 0);

uint32_t HashProc(const HashLink* link, void*) { return (uint32_t(link->first) + link->second) * 1234577u; }

// Equal hashes do not prove equal pairs: (124, 635) and (123, 636) both sum to 759, so the numbers
// themselves must be compared.
Boolean CompProc(const HashLink* a, const HashLink* b, void*) {
    return (a->first == b->first && a->second == b->second) ||
           (a->first == b->second && a->second == b->first);
}

void AddHashPiece(uint16_t first, uint16_t second, uint16_t combined, uint8_t) {
    auto* link = new HashLink;
    link->first = first;
    link->second = second;
    link->combined = combined;
    // A rule already there keeps its place; the new one is not needed.
    if (!pieceHASH.Add(link)) delete link;
}

void SetupPieceHash() {
    for (const Rule& rule : kRules) AddHashPiece(rule.first, rule.second, rule.combined, 0);
}

uint16_t CombinedPiece(uint16_t first, uint16_t second) {
    HashLink key;
    key.first = first;
    key.second = second;
    const HashLink* rule = pieceHASH.Find(&key);
    // Since 0 means no rule, a rule must not combine to piece 0.
    return rule ? rule->combined : 0;
}
