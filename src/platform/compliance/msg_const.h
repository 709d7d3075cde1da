/*
 * Maps constants to the text keys that are looked up by language, so that callers name a constant
 * instead of repeating the string.
 */
#pragma once

// The keys of the compliance layer's messages.
namespace qianfan::Tarn::MsgConst {

inline constexpr const char* ANTI_NAME_EMPTY = "tx_ui_antiNameEmpty";
inline constexpr const char* ANTI_IDCARD_EMPTY = "tx_ui_antiIdCardEmpty";
inline constexpr const char* ANTI_NAME_ERROR = "tx_ui_antiNameError";
inline constexpr const char* ANTI_IDCARD_ERROR = "tx_ui_antiIdCardError";
// The lookup goes by the string alone, so the spelling of the constant need not match it.
inline constexpr const char* ANTI_DATA_FORMATERROT = "tx_ui_antiDataFormatError";
inline constexpr const char* ANTI_DATA_NOTMATCH = "tx_ui_antiDataNotMatch";
inline constexpr const char* ANTI_DATA_ERROR = "tx_ui_antiDataError";
inline constexpr const char* ANTI_SERVER_ERROR = "tx_ui_antiServerError";
inline constexpr const char* ANTI_NET_TIMEOUT = "tx_ui_antiNetTimeout";
inline constexpr const char* ANTI_UNKNOWN_ERROR = "tx_ui_antiUnknownError";
inline constexpr const char* ANTI_NEED_AGREE = "tx_ui_antiNeedAgree";
// PrivacyPanel shows this one when consent is first refused.
inline constexpr const char* ANTI_AGREE_CONTINUE = "tx_ui_antiAgreeContinue";

}  // namespace qianfan::Tarn::MsgConst
