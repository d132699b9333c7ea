/*
 * Fills labels, bee icon and window sprite from `craftedBeedata` on each activation, then starts
 * the layout refresh and the pop-in side by side.
 */
#include "progression/enchant/RecieveEcnhantedBee.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "progression/modify/ResultPopIn.h"
#include "progression/modify/SelectedBeeIcon.h"
#include "progression/modify/SingleToneBeeModify.h"

void RecieveEcnhantedBee::OnEnable() {
    ShowEnchantments(*craftedBeedata);
    beeicon->SetBeeData(craftedBeedata, false);
    // Looked up once if the scene set none, then kept for later activations.
    if (!enchantIconImage) enchantIconImage = IconCenter->GetObject().Require<Image>();
    enchantIconImage->SetSprite(SingleToneBeeModify::I().GetEnchantmentWindowSprite(*craftedBeedata));
    Run(RefreshLayoutSoon());
    Run(ResultPopIn(AlphaBackground, {IconCenter, Button}));
}
