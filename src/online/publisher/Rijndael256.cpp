/*
 * Encrypts and decrypts 32-byte blocks with Rijndael and chains them in CBC mode. The constructor
 * expands the key into fifteen round keys, which Encrypt uses from first to last and Decrypt from
 * last to first. The substitution tables are computed at compile time from field arithmetic. A
 * block's byte for a row and column lies at column * 4 + row, and the helpers depend on that
 * layout.
 */
#include "online/publisher/Rijndael256.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace brimvale {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Box = std::array<Byte, 256>;
using PerRow = std::array<Byte, 4>;

constexpr int kRows = 4;
constexpr int kColumns = 8;

// Columns that each row moves left; wider than AES's 0, 1, 2, 3 because the block is.
constexpr PerRow kShifts{0, 1, 3, 4};
// Eight minus each shift, modulo 8, so that both moves together go once round the row: 3 and 5,
// for example.
constexpr PerRow kInverseShifts{0, 7, 5, 4};
// The factors for row 0; MixColumns turns them by one place for each further row.
constexpr PerRow kMix{2, 3, 1, 1};
constexpr PerRow kInverseMix{14, 11, 13, 9};

/// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte value, Byte factor) {
    Byte product = 0;
    for (; factor != 0; factor >>= 1) {
        if (factor & 1) product ^= value;
        // Doubles the value; when its top bit falls out, 0x1b brings it back into the field.
        // Multiply(0x80, 2) therefore gives 0x1b.
        value = static_cast<Byte>((value << 1) ^ ((value >> 7) * 0x1b));
    }
    return product;
}

/// Each byte's inverse in the field, put through the affine map.
constexpr Box kBox = [] {
    constexpr Byte kGenerator = 3, kGeneratorInverse = 0xf6, kAffineConstant = 0x63;
    // Zero has no inverse, so its entry is set here and the loop skips it.
    Box box{kAffineConstant};
    Byte value = 1, inverse = 1;
    // Powers of 3 pass through the 255 nonzero bytes and return to 1, while inverse keeps step as
    // the reciprocal. The test comes last because value also starts at 1. For value 1 the
    // rotations combine to 0x1f, and with 0x63 the entry is 0x7c.
    do {
        box[value] = kAffineConstant;
        for (int turn = 0; turn <= 4; ++turn) box[value] ^= std::rotl(inverse, turn);
        value = Multiply(value, kGenerator);
        inverse = Multiply(inverse, kGeneratorInverse);
    } while (value != 1);
    return box;
}();

constexpr Box kInverseBox = [] {
    Box box{};
    // Works because kBox maps no two bytes to the same one: kBox[1] is 0x7c, so entry 0x7c becomes
    // 1.
    for (std::size_t i = 0; i < box.size(); ++i) box[kBox[i]] = static_cast<Byte>(i);
    return box;
}();

Block Xor(Block block, const Block& other) {
    for (std::size_t i = 0; i < block.size(); ++i) block[i] ^= other[i];
    return block;
}

Block SubstituteAndShift(const Block& state, const Box& box, const PerRow& shifts) {
    Block result;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Row 2 moves by 3, so column 6 takes its byte from column (6 + 3) % 8 = 1. The result
            // is a separate block because later columns still need the old bytes.
            result[column * kRows + row] = box[state[(column + shifts[row]) % kColumns * kRows + row]];
        }
    }
    return result;
}

Block MixColumns(const Block& state, const PerRow& factors) {
    Block result{};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kRows; ++i) {
                result[column * kRows + row] ^=
                    Multiply(state[column * kRows + (row + i) % kRows], factors[i]);
            }
        }
    }
    return result;
}

Block NextRoundKey(Block key, Byte roundConstant) {
    key[0] ^= roundConstant;
    for (int column = 0; column < kColumns; ++column) {
        // Column 0 wraps round to column 7, which still holds the previous round key as the update
        // runs in place. The other columns use the neighbour just updated, so their order matters.
        const int before = (column + kColumns - 1) % kColumns * kRows;
        for (int row = 0; row < kRows; ++row) {
            // For column 0 the fed bytes are turned by one row: row 0 reads key[29] and row 3
            // reads key[28]. Columns 0 and 4 also go through the box, as the schedule for a
            // 256-bit key demands.
            const Byte fed = key[before + (column == 0 ? (row + 1) % kRows : row)];
            key[column * kRows + row] ^= column % 4 == 0 ? kBox[fed] : fed;
        }
    }
    return key;
}

Block ToBlock(std::string_view bytes) {
    Block block;
    // Also catches a short last piece in the CBC loops: a 40-byte message leaves 8 bytes for its
    // second block and throws.
    if (bytes.size() != block.size()) throw std::invalid_argument("not a whole 32-byte block");
    std::ranges::copy(bytes, block.begin());
    return block;
}

} // namespace

Rijndael256::Rijndael256(std::string_view key) : _roundKeys{ToBlock(key)} {
    Byte roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
        // Doubles in the field, not as an integer: 1, 2, 4 up to 0x80 in round 8, then 0x1b in
        // round 9.
        roundConstant = Multiply(roundConstant, 2);
    }
}

std::string Rijndael256::EncryptCbc(std::string_view plain, std::string_view iv) const {
    std::string cipher;
    Block previous = ToBlock(iv);
    for (std::size_t at = 0; at < plain.size(); at += kBlockSize) {
        // Each block is mixed with the cipher block before it, the first with the IV, so equal
        // plain blocks do not simply repeat.
        previous = Encrypt(Xor(ToBlock(plain.substr(at, kBlockSize)), previous));
        cipher.append(previous.begin(), previous.end());
    }
    return cipher;
}

std::string Rijndael256::DecryptCbc(std::string_view cipher, std::string_view iv) const {
    std::string plain;
    Block previous = ToBlock(iv);
    for (std::size_t at = 0; at < cipher.size(); at += kBlockSize) {
        const Block current = ToBlock(cipher.substr(at, kBlockSize));
        const Block opened = Xor(Decrypt(current), previous);
        plain.append(opened.begin(), opened.end());
        // The chain continues with the cipher block, not the opened text, to mirror EncryptCbc.
        previous = current;
    }
    return plain;
}

Block Rijndael256::Encrypt(Block state) const {
    state = Xor(state, _roundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        state = SubstituteAndShift(state, kBox, kShifts);
        // The last round does not mix, and Decrypt leaves out the same step when it starts with
        // that round.
        if (round < kRounds) state = MixColumns(state, kMix);
        state = Xor(state, _roundKeys[round]);
    }
    return state;
}

Block Rijndael256::Decrypt(Block state) const {
    for (int round = kRounds; round >= 1; --round) {
        // Undoes a round back to front: key, mixing, then shift and substitution. Those last two
        // can share one step because substitution works on single bytes.
        state = Xor(state, _roundKeys[round]);
        if (round < kRounds) state = MixColumns(state, kInverseMix);
        state = SubstituteAndShift(state, kInverseBox, kInverseShifts);
    }
    return Xor(state, _roundKeys[0]);
}

} // namespace brimvale
