#pragma once

#include <filesystem>
#include <optional>

// A file of the host's or a library's resources, such as "icons/2DLine.svg".
std::optional<std::filesystem::path> FindResourceFile(const std::filesystem::path& name);

// Where repositories are read from and saved to. Without a folder they start empty and live as long as the process.
void SetRepositoryFolder(const std::filesystem::path& folder);
// Drops what the repositories hold in memory, their locks too; each reads its file again when next asked for.
void ForgetRepositories();
