/*
 * Makes single-use codes and exchanges them for the player they were issued to. Issue stores a
 * digest with an expiry time and returns the code itself; Redeem hashes what it is given and looks
 * for that digest.
 */
#include "services/local/AuthorizationCodes.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

#include "services/local/Database.h"

namespace brimvale::AuthorizationCodes {
namespace {

constexpr std::int64_t kLifeSeconds = 600;

Database::Blob DigestOf(const std::string& code) {
    Database::Blob digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(code.data()), code.size(), digest.data());
    return digest;
}

} // namespace

std::string Issue(Database& database, const std::string& playerId) {
    std::array<unsigned char, 32> secret{};
    if (RAND_bytes(secret.data(), secret.size()) != 1) throw std::runtime_error("no secure random numbers");
    // Two hex digits a byte turn the 32 bytes into 64 characters.
    std::string code = fmt::format("{:02x}", fmt::join(secret, ""));

    database.Transact([&] {
        database.Run("DELETE FROM codes WHERE expires <= unixepoch()");
        database.Run("INSERT INTO codes VALUES (?, ?, unixepoch() + ?)",
                     {DigestOf(code), playerId, kLifeSeconds});
    });
    return code;
}

std::optional<std::string> Redeem(Database& database, const std::string& code) {
    // One statement both checks and deletes the row, so of two attempts with the same code only
    // one gets the player back.
    const auto spent = database.Run(
        "DELETE FROM codes WHERE digest = ? AND expires > unixepoch() RETURNING player", {DigestOf(code)});
    if (spent.empty()) return std::nullopt;
    return spent.front().Get<std::string>(0);
}

} // namespace brimvale::AuthorizationCodes
