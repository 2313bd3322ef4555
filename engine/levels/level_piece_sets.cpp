// The level's slots of piece sets: naming them, the assembly names, taking
// sets out, and filling the owner, mask and property tables from them.
#include <string>

#include "engine/core/errors.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"

// Keeps the level's piece sets as numbered slots, where a name in psetName and a loaded set in
// pset belong together by index and numPsets counts the slots in use. Adding a name loads nothing:
// the sets come later from LoadPieceSets, which shares them between levels by reference count.
// From the loaded sets, psetTable, maskTable and propTable are filled by level-wide piece number,
// psetTable giving the slot that owns a piece. Taking out a set moves later sets to lower slots,
// so psetTable must then be rebuilt before it is read.
PieceSet* Level::SetInSlot(int16_t slot) const {
    return slot >= 0 && uint32_t(slot) < pset.Size() ? pset[uint32_t(slot)] : nullptr;
}

// The cap matters while numPsets still counts names that RefuseExtraPieceSets has yet to cut off.
int16_t Level::SlotsInUse() const { return numPsets < kPieceSetSlots ? numPsets : kPieceSetSlots; }

// A level holds as many sets as it has slots; a name past them is refused
// with an alert naming it, and the level goes on without that set.
void Level::AlertPieceSetLeftOut(ConstStringPtr name) const {
    const std::string message = "The level \"" + std::string(Str(levelName)) + "\" uses more than " +
                                std::to_string(kPieceSetSlots) + " piece sets; this one is left out:";
    AlertDialog(message.c_str(), Str(name), "OK");
}

void Level::RefuseExtraPieceSets() {
    if (numPsets <= kPieceSetSlots) return;
    // The size test ends the walk early when numPsets counts more names than the array holds.
    for (int16_t slot = kPieceSetSlots; slot < numPsets && uint32_t(slot) < psetName.Size(); slot++)
        AlertPieceSetLeftOut(psetName[uint32_t(slot)]);
    if (psetName.Size() > uint32_t(kPieceSetSlots)) psetName.Resize(kPieceSetSlots, 0);
    numPsets = kPieceSetSlots;
}

// Answers 1 only when the name was added. A name already listed gives 0 silently, while a full
// level gives 0 after an alert.
uint8_t Level::AddPieceSet(const char* name) {
    const PStr setName(name);
    for (int16_t slot = 0; slot < numPsets; slot++)
        if (EqualStr(psetName[uint32_t(slot)], setName, true, true)) return 0;
    if (numPsets >= kPieceSetSlots) {
        AlertPieceSetLeftOut(setName);
        return 0;
    }
    // The array must grow first, so that the index numPsets exists for the copy below.
    psetName.Resize(uint32_t(numPsets + 1), 0);
    CopyString(setName, psetName[uint32_t(numPsets)]);
    numPsets++;
    return 1;
}

void Level::AddAssemblyPieceSet(const char* name) {
    if (numAssemblyPsets == kAssemblySlots) {
        ErrorDialog("Can't add any more assembly piece sets.", "", 0, 1);
        return;
    }
    const PStr setName(name);
    // The first empty entry ends the search, so the duplicate test sees only names before it.
    // Names therefore have to fill the array from the front without gaps.
    for (uint32_t entry = 0; entry < assemblyPset.Size(); entry++) {
        if (EqualStr(assemblyPset[entry], setName, true, true)) return;
        if (EmptyString(assemblyPset[entry])) {
            // The name counts only when CopyString returns 0, which keeps the count in step with
            // the entries filled.
            if (CopyString(setName, assemblyPset[entry]) == 0) numAssemblyPsets++;
            return;
        }
    }
}

void Level::ClearAssemblyPieceSets() {
    for (uint32_t entry = 0; entry < assemblyPset.Size(); entry++) ClearString(assemblyPset[entry]);
    numAssemblyPsets = 0;
}

void Level::DisposePieceSet(int8_t slot) {
    PieceSet* set = SetInSlot(slot);
    if (!set) return;
    // A count of 1 means this level holds the last reference, so the set leaves the shared list
    // and frees its contents before the release below. With a higher count another holder still
    // uses it, and only this slot's reference goes.
    if (set->refCount.Count() == 1) {
        psetLIST.RemoveItem(set);
        set->Dispose(this);
    }
    pset[uint32_t(slot)] = nullptr;
    set->refCount.Release();
}

// The names and numPsets stay, so the level still knows which sets to load. The info arrays are
// gone, so InitPsets has to size them again before SetInfoPmap can store anything.
void Level::DisposePieceSets() {
    for (int16_t slot = 0; slot < SlotsInUse(); slot++) DisposePieceSet(int8_t(slot));
    infoPmap.Dispose();
    infoBase.Dispose();
    infoRow.Dispose();
}

// Matches the name of the loaded set, not the entry in psetName, so a name whose slot is empty
// ends in the error dialog. A caller removing several sets passes 0 for checkRanges and checks
// once at the end, as LoadPieceSets does.
void Level::RemovePieceSet(ConstStringPtr name, uint8_t checkRanges) {
    for (int16_t slot = 0; slot < SlotsInUse(); slot++) {
        PieceSet* set = SetInSlot(slot);
        if (!set || !EqualStr(set->name, name, true, true)) continue;
        DisposePieceSet(int8_t(slot));
        // Both arrays close up together to keep names and sets aligned: with sets in slots 0, 1
        // and 2, removing slot 1 moves the set of slot 2 into slot 1.
        psetName.RemoveEntries(uint32_t(slot), 1);
        pset.RemoveEntries(uint32_t(slot), 1);
        numPsets--;
        if (checkRanges) CheckPieceRanges(0);
        // Taking out an entry shortened pset, so it is brought back to its full number of slots.
        pset.Resize(kPieceSetSlots, 0);
        return;
    }
    const std::string message = "Failed to remove the piece set \"" + std::string(Str(name)) +
                                "\" from the level \"" + std::string(Str(levelName)) + ".\"";
    ErrorDialog(message.c_str(), "", 0, 1);
}

void Level::RebuildPieceSetTable() {
    for (uint32_t i = 0; i < psetTable.Size(); i++) psetTable[i] = kNoPieceSet;
    MarkPieceSetOwners();
}

// Only adds owners and clears none, hence the wipe in RebuildPieceSetTable. Slots are walked
// upwards, so a piece number claimed by two sets goes to the higher slot.
void Level::MarkPieceSetOwners() {
    for (int16_t slot = 0; slot < SlotsInUse(); slot++) {
        const PieceSet* set = SetInSlot(slot);
        if (!set) continue;
        for (int16_t i = 0; i < set->numPieces; i++) psetTable[set->GlobalPiece(uint16_t(i))] = uint8_t(slot);
    }
}

// Empties each cell whose piece belongs to no loaded set and answers 1 if there was one. Piece 0
// is the empty cell and is passed over. The table is rebuilt first because the test relies on
// current owners.
uint8_t Level::CheckPieceRanges(uint8_t alert) {
    RebuildPieceSetTable();
    bool removed = false;
    for (uint32_t layer = 0; layer < piece.Size(); layer++) {
        Array<uint16_t>& cells = piece[layer];
        for (uint32_t cell = 0; cell < cells.Size(); cell++) {
            if (cells[cell] != 0 && psetTable[cells[cell]] == kNoPieceSet) {
                cells[cell] = 0;
                removed = true;
            }
        }
    }
    if (removed && alert)
        AlertDialog("Some pieces were removed because their parent piece sets are not available.", "", "OK");
    return removed ? 1 : 0;
}

void Level::SyncMaskTable(int8_t slot) {
    const PieceSet* set = SetInSlot(slot);
    if (!set) return;
    for (int16_t i = 0; i < set->numPieces; i++)
        maskTable[set->GetPieceFromIndex(i)] = set->piece[uint32_t(i)].mask;
    MasksChanged();
}

void Level::SyncPropTable(int8_t slot) {
    const PieceSet* set = SetInSlot(slot);
    if (!set) return;
    // Only the low 8 bits of the property are kept, as a signed value: 5 stays 5, but 200 is
    // stored as -56.
    for (int16_t i = 0; i < set->numPieces; i++)
        propTable[set->GlobalPiece(uint16_t(i))] = int8_t(set->piece[uint32_t(i)].prop & 0xFF);
}

// Null can also mean that the name is listed but its slot holds no set yet, so it does not prove
// the name absent.
PieceSet* Level::HasPieceSet(ConstStringPtr name) const {
    for (int16_t slot = 0; slot < numPsets && uint32_t(slot) < psetName.Size(); slot++)
        if (EqualStr(psetName[uint32_t(slot)], name, true, true)) return SetInSlot(slot);
    return nullptr;
}

// A level without piece sets counts as ready, since the loop finds nothing lacking.
uint8_t Level::PieceSetsReady() const {
    for (int16_t slot = 0; slot < numPsets; slot++) {
        const PieceSet* set = SetInSlot(slot);
        if (!set || EmptyString(set->name)) return 0;
    }
    return 1;
}

// An empty slot gives an empty name.
void Level::GetPieceSetName(int8_t slot, StringPtr out) const {
    const PieceSet* set = SetInSlot(slot);
    if (set)
        CopyString(set->name, out);
    else
        ClearString(out);
}

PixMapHandle Level::GetPieceSetPixMap(int8_t slot) const {
    const PieceSet* set = SetInSlot(slot);
    return set ? set->pixMap : nullptr;
}

// Hands out the address of the slot itself, so the caller can replace the set in it. The slot must
// be a valid index of pset, as no range test is made here.
PieceSet** Level::InitPieceSetTables(int8_t slot) { return &pset[uint32_t(slot)]; }

// An empty slot leaves the number as it is.
PieceSet* Level::StripBasePiece(uint16_t* pieceNumber, int8_t slot) const {
    PieceSet* set = SetInSlot(slot);
    // With a base of 300, piece 305 becomes 5.
    if (set) *pieceNumber = uint16_t(*pieceNumber - set->basePiece);
    return set;
}
