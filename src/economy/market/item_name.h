#pragma once

namespace qianfan {

// The goods of the market.
enum class ItemName { BTC = 0, Car, Domain, Goal, Jade, Phone, Seeds, White, Gouliang, Baobao, Wanju };

}  // namespace qianfan
