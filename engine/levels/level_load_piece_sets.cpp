// Loading all of a level's piece sets: each named slot shares a set already
// loaded by that name or loads it into a free pool pixel map, and a set that
// cannot be used is removed from the level when the user agrees, unless its
// file could not be read at all.
#include <string>

#include "engine/core/errors.h"
#include "engine/dialogs/confirm_dialogs.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"

namespace {
constexpr int16_t kCautionIcon = 2;
}  // namespace

PixMapHandle Level::FreePoolPixMap() {
    for (auto* link = levelPixMaps.First(); link; link = levelPixMaps.Next(link))
        if (!GetPixMapInUse(link->item)) return link->item;
    ErrorDialog("No more available PixMaps!", "Level.LoadPieceSets(}", 0, 1);
    return nullptr;
}

bool Level::AskToRemovePieceSet(ConstStringPtr name) {
    dlogPARAMS.iconID = kCautionIcon;
    dlogPARAMS.SetOKString("Remove");
    const std::string message = "The piece set \"" + std::string(Str(name)) +
                                "\" could not be found.  Would you like to remove it from the level \"" +
                                std::string(Str(levelName)) + "?\"";
    return ConfirmDialog(message.c_str(), 0) == kOKCommand;
}

int16_t Level::LoadPieceSets() {
    RefuseExtraPieceSets();
    Array<Name31> removeList(0, "removeList");
    for (auto* link = levelPixMaps.First(); link; link = levelPixMaps.Next(link))
        SetPixMapInUse(link->item, 0);

    int16_t result = 0;
    for (int16_t slot = 0; slot < numPsets; slot++) {
        ConstStringPtr name = psetName[uint32_t(slot)];
        if (EmptyString(name)) {
            AlertDialog(JoinPStrs2(PStr("Unnamed pset in level "), levelName), kEmptyStr, "OK");
            continue;
        }
        // A custom set's own copy of a piece set goes unread when the
        // built-in package holds one of that name, or an earlier level
        // shares it; a copy that is no file is named all the same, so that
        // the set's maker learns of it.
        PieceSet::RefusedInCustomSet(name, this);
        PieceSet* set = FindLoadedPieceSet(name);
        if (set) {
            set->refCount.Acquire();
        } else {
            PixMapHandle map = loadPictures ? FreePoolPixMap() : nullptr;
            set = new PieceSet;
            CopyString(cryptKey, set->cryptKey);
            result = set->Load(name, map, this, loadHiddenPictures);
            psetLIST.AddItem(set);
            set->isAssembly = 0;
            for (uint32_t entry = 0; entry < assemblyPset.Size(); entry++)
                if (!EmptyString(assemblyPset[entry]) && EqualStr(assemblyPset[entry], name, true, true))
                    set->isAssembly = 1;
            if (set->isPrivate && !set->isAssembly && !builtIn) {
                AlertDialog("This is not an assembly piece set!", Str(set->name), "OK");
                result = -1;
            }
            if (result != 0) {
                // A set whose file was refused was reported by its opener:
                // the level is not loaded, with no question about a missing set.
                if (result == PieceSet::kFileRefused || !AskToRemovePieceSet(name)) {
                    // The refused set is not kept for a later level to share.
                    psetLIST.RemoveItem(set);
                    set->Dispose(this);
                    set->refCount.Release();
                    return result;
                }
                removeList.Resize(removeList.Size() + 1, 0);
                CopyString(name, removeList[removeList.Size() - 1]);
                result = 0;
            }
        }
        pset[uint32_t(slot)] = set;
        SyncMaskTable(int8_t(slot));
        SyncPropTable(int8_t(slot));
    }

    if (removeList.Size() > 0) {
        for (uint32_t i = 0; i < removeList.Size(); i++) RemovePieceSet(removeList[i], 0);
        CheckPieceRanges(1);
    }
    // Owners from scratch: a piece of a set this level does not load must not
    // keep the slot a set of the level before held.
    RebuildPieceSetTable();
    propTable[0] = 0;
    maskTable[0] = 0;
    MasksChanged();
    return result;
}
