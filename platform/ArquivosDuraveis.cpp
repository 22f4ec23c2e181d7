/*
 * Implements file changes that survive a crash by pairing each write, rename or removal with an
 * fsync of the file and of its folder. escreve and the cross-file-system move put content in place
 * under a temporary name and then rename it, and copia streams in 1 MiB blocks. identidade and
 * caminhoDoAberto let callers recognise a file across renames and reach one they hold open. On
 * Windows, _commit flushes files and folder syncs are skipped.
 */
#include "ArquivosDuraveis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool flush(QFile &f)
{
    // QFile::flush only hands Qt's buffer to the system; _commit or fsync then forces the system's
    // cache onto the disk.
    if (!f.flush()) return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

QString pastaDe(const QString &arquivo) { return QFileInfo(arquivo).absolutePath(); }

} // namespace

namespace ArquivosDuraveis {

bool sincroniza(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadWrite) && flush(f);
}

bool sincronizaPasta(const QString &pasta)
{
#ifdef Q_OS_WIN
    Q_UNUSED(pasta);
    return true;
#else
    const int fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

bool copia(const QString &origem, const QString &destino)
{
    QFile de(origem), para(destino);
    if (!de.open(QIODevice::ReadOnly) || !para.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray bloco;
    // Reads 1 MiB at a time and returns false on a short write.
    while (!(bloco = de.read(1 << 20)).isEmpty())
        if (para.write(bloco) != bloco.size()) return false;
    // An empty read ends the loop both at end of file and on a read error, so the source's error
    // state is checked afterwards.
    if (de.error() != QFileDevice::NoError || !flush(para)) return false;
    para.close();
    // The folder is flushed too, so a newly created destino name survives a crash.
    return sincronizaPasta(pastaDe(destino));
}

bool escreve(const QString &arquivo, const QByteArray &conteudo)
{
    // The temporary file sits in the same folder as the target, so the rename stays on one file
    // system.
    const QString temp = arquivo + QStringLiteral(".gravando");
    {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size() || !flush(f)) {
            QFile::remove(temp);
            return false;
        }
    }
#ifdef Q_OS_WIN
    // QFile::rename does not replace an existing file, so the old one is removed first.
    QFile::remove(arquivo);
    if (!QFile::rename(temp, arquivo)) return false;
#else
    // POSIX rename replaces the target in one step, so readers see either the old contents or the
    // new ones.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(arquivo).constData()) != 0) {
        QFile::remove(temp);
        return false;
    }
#endif
    return sincronizaPasta(pastaDe(arquivo));
}

bool move(const QString &origem, const QString &destino)
{
    // A dangling link at destino also counts as occupied, since exists() follows links.
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink()) return false;
#ifdef Q_OS_WIN
    if (!QFile::rename(origem, destino)) return false; // copies across drives
#else
    if (::rename(QFile::encodeName(origem).constData(), QFile::encodeName(destino).constData()) != 0) {
        // Only EXDEV (another file system) falls back to copying; any other rename error fails.
        if (errno != EXDEV) return false;
        const QString temp = destino + QStringLiteral(".movendo");
        // The copy is made under ".movendo" and then renamed, so destino appears only when
        // complete and with the source's permissions.
        if (!copia(origem, temp) || !QFile::setPermissions(temp, QFile::permissions(origem)) || !QFile::rename(temp, destino)) {
            QFile::remove(temp);
            return false;
        }
        sincronizaPasta(pastaDe(destino));
        // If the original cannot be removed, the copy is removed again, so the file does not end
        // up in two places.
        if (!QFile::remove(origem)) {
            QFile::remove(destino);
            return false;
        }
    }
#endif
    sincronizaPasta(pastaDe(destino));
    if (pastaDe(origem) != pastaDe(destino)) sincronizaPasta(pastaDe(origem));
    return true;
}

bool remove(const QString &arquivo)
{
    // A dangling link counts as present and is removed.
    if (!QFileInfo::exists(arquivo) && !QFileInfo(arquivo).isSymLink()) return true;
    if (!QFile::remove(arquivo)) return false;
    sincronizaPasta(pastaDe(arquivo));
    return true;
}

std::optional<Identidade> identidade(const QString &caminho)
{
#ifdef Q_OS_WIN
    // An open database file cannot be deleted or moved there: its presence is its identity.
    if (!QFileInfo::exists(caminho)) return std::nullopt;
    return Identidade{};
#else
    struct stat st;
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0) return std::nullopt;
    // Device and inode: a renamed file keeps them, while a new file created at the same path gets
    // others.
    return Identidade{quint64(st.st_dev), quint64(st.st_ino)};
#endif
}

QString caminhoDoAberto(const Identidade &id)
{
#ifdef Q_OS_LINUX
    // Each /proc/self/fd entry is a link to an open file. stat follows it, so the entry shows the
    // open file's identity even after that file was deleted or renamed.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &n : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString caminho = fds.filePath(n);
        if (identidade(caminho) == id) return caminho;
    }
#else
    Q_UNUSED(id);
#endif
    return {};
}

} // namespace ArquivosDuraveis
