#pragma once

namespace qianfan {

// The reasons for which an action in a life is refused. Each tells the player, and returns true, if it applies.
bool RefusedOutsideLife();  // only a sound
bool RefusedWhileIll();
bool RefusedWhileIdle();

// Takes the diamonds from the profile and saves it, or tells the player that there are too few.
bool PayDiamonds(int cost);

}  // namespace qianfan
