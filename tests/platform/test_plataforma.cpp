// The platform services on this system: real files in a temporary folder, the desktop shortcut,
// the process list, scripts, ping, and the recording double the window tests use.

#include "ArquivosSistema.h"
#include "AtalhoDesktop.h"
#include "DialogosArquivo.h"
#include "FirebirdSistema.h"
#include "MensagensRoteiro.h"
#include "PlataformaGravadora.h"
#include "PlataformaSistema.h"
#include "ProcessosSistema.h"
#include "TeclasAlternadas.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using SeExistir = Plataforma::SeExistir;

// Parent folders are made first, so paths deep inside a new tree work. A failed open records the
// failure and returns from this helper only.
void escreve(const QString &caminho, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// The "<ausente>" marker lets tables expect a missing file as ordinary content, as scriptOculto's
// timeout row does.
QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// "rel=content" for files, "rel/" for folders, "rel->target" for links; sorted.
QStringList arvore(const QString &pasta)
{
    QStringList r;
    const QDir raiz(pasta);
    // Hidden and System are included so that dot files and symlinks, broken ones too, are listed.
    QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = raiz.relativeFilePath(fi.filePath());
        // Only the link target's last component is kept, so a copied link compares equal to the
        // original even when its absolute target differs. The link test comes before isDir, so a
        // link to a folder is not listed as a folder.
        if (fi.isSymLink()) r.append(rel + QStringLiteral("->") + QFile::symLinkTarget(fi.filePath()).section(QLatin1Char('/'), -1));
        else if (fi.isDir()) r.append(rel + QLatin1Char('/'));
        else r.append(rel + QLatin1Char('=') + QString::fromUtf8(le(fi.filePath())));
    }
    // Sorting makes the result independent of the iterator's order, so whole trees can be compared
    // with QCOMPARE.
    r.sort();
    return r;
}

// Files "path=content" (a path ending in '/' is a folder, "path->target" a link) under `raiz`.
void prepara(const QString &raiz, const QStringList &itens)
{
    for (const QString &item : itens) {
        // The path is the text before the first '=' and before "->". For "Dados/link->a.txt" that
        // is "Dados/link".
        const QString caminho = raiz + QLatin1Char('/') + item.section(QLatin1Char('='), 0, 0).section(QStringLiteral("->"), 0, 0);
        // The "->" test runs first, so a link item is never taken for a folder or a file.
        if (item.contains(QStringLiteral("->"))) {
            QDir().mkpath(QFileInfo(caminho).path());
            // A relative target such as "a.txt" resolves against the link's own folder.
            QVERIFY(QFile::link(item.section(QStringLiteral("->"), 1), caminho));
        } else if (item.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(caminho));
        } else {
            // Content is everything after the first '='; "x=" gives an empty file.
            escreve(caminho, item.section(QLatin1Char('='), 1).toUtf8());
        }
    }
}

} // namespace

// Drives the real system implementation through the Plataforma interface on real files, plus the
// pure helpers (Arquivos, Atalhos, Processos, Teclas, Dialogos, Firebird) with fake folder trees.
class TestPlataforma : public QObject {
    Q_OBJECT

    PlataformaSistema sistema_;
    QTemporaryDir casa_; // HOME, XDG_CONFIG_HOME and TMPDIR of the whole run

private slots:
    void initTestCase();

    void copiaArquivo_data();
    void copiaArquivo();
    void nomeLivre_data();
    void nomeLivre();
    void copiaPasta_data();
    void copiaPasta();
    void moveRenomeiaApaga_data();
    void moveRenomeiaApaga();

    void atalhoNaAreaDeTrabalho();
    void atalhoExec_data();
    void atalhoExec();
    void atalhoNomeArquivo_data();
    void atalhoNomeArquivo();

    void processosIncluemEsteTeste();
    void processosNomesCompletadosDaLinhaDeComando();
    void servidorDoSistema_data();
    void servidorDoSistema();
    void partidaDoServicoNaoEspera();
    void scriptOculto_data();
    void scriptOculto();
    void pingLocal();
    void semNavegadorAvisa();
    void pingRecusaHostInvalido_data();
    void pingRecusaHostInvalido();
    void teclasPelosLeds_data();
    void teclasPelosLeds();
    void filtroDialogo_data();
    void filtroDialogo();
    void firebirdLocalizado_data();
    void firebirdLocalizado();
    void versaoDoTexto_data();
    void versaoDoTexto();

    void gravadoraRegistraEResponde();
    void gravadoraRepassaArquivosSoQuandoPedido();
};

// The environment is redirected before any test, so that nothing touches the real home. The
// desktop folder, config and temp files all land inside casa_.
void TestPlataforma::initTestCase()
{
    QVERIFY(casa_.isValid());
    qputenv("HOME", casa_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (casa_.path() + QStringLiteral("/config")).toUtf8());
    QDir().mkpath(casa_.path() + QStringLiteral("/tmp"));
    qputenv("TMPDIR", (casa_.path() + QStringLiteral("/tmp")).toUtf8());
    // pastaDesktop reads this file, so the desktop folder becomes "$HOME/Área de Trabalho", which
    // atalhoNaAreaDeTrabalho expects.
    escreve(casa_.path() + QStringLiteral("/config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Área de Trabalho\"\n");
}

// --- files ----------------------------------------------------------------------------------

void TestPlataforma::copiaArquivo_data()
{
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<int>("seExistir");
    QTest::addColumn<bool>("esperado");
    QTest::addColumn<QStringList>("depois"); // "path=content" that must hold afterwards

    const int falha = int(SeExistir::Falha), novo = int(SeExistir::NovoNome), subst = int(SeExistir::Substitui);
    QTest::newRow("caminho completo, pastas criadas") << QStringList{} << "nova/funda/Copia.FDB" << falha << true
                                                      << QStringList{"nova/funda/Copia.FDB=novo"};
    QTest::newRow("pasta existente recebe com o mesmo nome") << QStringList{"Dados/"} << "Dados" << falha << true
                                                             << QStringList{"Dados/BD.FDB=novo"};
    QTest::newRow("separador final cria a pasta") << QStringList{} << "BKP/" << falha << true << QStringList{"BKP/BD.FDB=novo"};
    QTest::newRow("barras invertidas") << QStringList{} << "BKP\\Sub\\" << falha << true << QStringList{"BKP/Sub/BD.FDB=novo"};
    QTest::newRow("existe: falha sem tocar") << QStringList{"Dados/BD.FDB=antigo"} << "Dados" << falha << false
                                             << QStringList{"Dados/BD.FDB=antigo"};
    // BD.FDB and BD (2).FDB are taken, so the copy goes to the first free name, BD (3).FDB.
    QTest::newRow("existe: novo nome livre")
        << QStringList{"Dados/BD.FDB=antigo", "Dados/BD (2).FDB=segundo"} << "Dados/" << novo << true
        << QStringList{"Dados/BD.FDB=antigo", "Dados/BD (2).FDB=segundo", "Dados/BD (3).FDB=novo"};
    QTest::newRow("existe: substitui") << QStringList{"Dados/BD.FDB=antigo"} << "Dados/BD.FDB" << subst << true
                                       << QStringList{"Dados/BD.FDB=novo"};
    // The destination is the source itself: replacing is refused and the file keeps its content.
    QTest::newRow("sobre si mesmo: substitui recusa") << QStringList{} << "origem/BD.FDB" << subst << false
                                                      << QStringList{"origem/BD.FDB=novo"};
    // Copying onto itself with NovoNome leaves the source and adds a copy named BD (2).FDB.
    QTest::newRow("sobre si mesmo: novo nome") << QStringList{} << "origem" << novo << true
                                               << QStringList{"origem/BD.FDB=novo", "origem/BD (2).FDB=novo"};
}

void TestPlataforma::copiaArquivo()
{
    QFETCH(QStringList, existentes);
    QFETCH(QString, destino);
    QFETCH(int, seExistir);
    QFETCH(bool, esperado);
    QFETCH(QStringList, depois);

    QTemporaryDir dir;
    prepara(dir.path(), existentes);
    // Every row copies the same source, origem/BD.FDB with content "novo", added after the row's
    // existing items.
    prepara(dir.path(), {QStringLiteral("origem/BD.FDB=novo")});
    // This snapshot lets a refused copy be checked to have changed nothing at all.
    const QStringList antes = arvore(dir.path());
    Plataforma &p = sistema_;
    QCOMPARE(p.copiaArquivo(dir.filePath("origem/BD.FDB"), dir.filePath(destino), SeExistir(seExistir)), esperado);
    for (const QString &d : depois)
        QCOMPARE(QString::fromUtf8(le(dir.filePath(d.section('=', 0, 0)))), d.section('=', 1));
    if (!esperado) QCOMPARE(arvore(dir.path()), antes);
}

void TestPlataforma::nomeLivre_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("pasta");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("extensão") << "BD.FDB" << false << "BD (2).FDB";
    // Only the last extension is split off: "copia.tar.gz" gives "copia.tar (2).gz".
    QTest::newRow("só a última extensão") << "copia.tar.gz" << false << "copia.tar (2).gz";
    // A leading dot is not an extension, so the counter goes at the end.
    QTest::newRow("arquivo oculto") << ".config" << false << ".config (2)";
    // For a folder the dot is kept in the name and the counter goes at the end.
    QTest::newRow("pasta com ponto") << "Dados.v1" << true << "Dados.v1 (2)";
}

void TestPlataforma::nomeLivre()
{
    QFETCH(QString, nome);
    QFETCH(bool, pasta);
    QFETCH(QString, esperado);
    QTemporaryDir dir;
    // The folder is empty, yet "(2)" is expected: the given name itself is never returned, and
    // numbering starts at 2.
    QCOMPARE(Arquivos::nomeLivre(dir.filePath(nome), pasta), dir.filePath(esperado));
}

void TestPlataforma::copiaPasta_data()
{
    QTest::addColumn<QString>("destino");
    QTest::addColumn<int>("seExistir");
    QTest::addColumn<bool>("backupAnterior"); // BKP/Dados already holds an older copy
    QTest::addColumn<bool>("esperado");
    QTest::addColumn<QString>("copia");        // where the whole tree must be found
    QTest::addColumn<QStringList>("tambem");   // further items that must hold afterwards

    const int falha = int(SeExistir::Falha), novo = int(SeExistir::NovoNome), subst = int(SeExistir::Substitui);
    QTest::newRow("pasta nova") << "Copia" << falha << false << true << "Copia" << QStringList{};
    // BKP exists, so the tree is copied into it under its own name, BKP/Dados.
    QTest::newRow("dentro de pasta existente") << "BKP" << falha << false << true << "BKP/Dados" << QStringList{};
    QTest::newRow("existe: falha") << "BKP" << falha << true << false << "" << QStringList{"BKP/Dados/a.txt=velho"};
    QTest::newRow("existe: novo nome") << "BKP" << novo << true << true << "BKP/Dados (2)"
                                       << QStringList{"BKP/Dados/a.txt=velho"};
    // Replace merges: a.txt takes the source's "a" (checked through `copia`), while extra.txt,
    // absent from the source, stays.
    QTest::newRow("existe: substitui mescla") << "BKP" << subst << true << true << "BKP/Dados"
                                              << QStringList{"BKP/Dados/extra.txt=fica"};
    // The destination lies inside the source, so the copy is refused.
    QTest::newRow("para dentro de si mesma") << "Dados/sub/" << falha << false << false << ""
                                             << QStringList{"Dados/sub/b.txt=b"};
}

void TestPlataforma::copiaPasta()
{
    QFETCH(QString, destino);
    QFETCH(int, seExistir);
    QFETCH(bool, backupAnterior);
    QFETCH(bool, esperado);
    QFETCH(QString, copia);
    QFETCH(QStringList, tambem);

    QTemporaryDir dir;
    // The source holds a hidden file, an empty folder and a relative link, and a copy must carry
    // all three.
    prepara(dir.path(), {"Dados/a.txt=a", "Dados/sub/b.txt=b", "Dados/.oculto=o", "Dados/vazia/", "Dados/link->a.txt", "BKP/"});
    if (backupAnterior) prepara(dir.path(), {"BKP/Dados/a.txt=velho", "BKP/Dados/extra.txt=fica"});
    const QStringList original = arvore(dir.filePath("Dados"));

    Plataforma &p = sistema_;
    QCOMPARE(p.copiaPasta(dir.filePath("Dados"), dir.filePath(destino), SeExistir(seExistir)), esperado);
    // The source must be unchanged in every case, including refusals and merges.
    QCOMPARE(arvore(dir.filePath("Dados")), original);
    if (!copia.isEmpty()) {
        const QStringList copiada = arvore(dir.filePath(copia));
        // Containment rather than equality, so extra entries at the destination, such as
        // extra.txt, are allowed.
        for (const QString &item : original) QVERIFY2(copiada.contains(item), qPrintable(item));
    }
    for (const QString &t : tambem) QCOMPARE(QString::fromUtf8(le(dir.filePath(t.section('=', 0, 0)))), t.section('=', 1));
    // A refused copy into itself must not leave a partial Dados/sub/Dados behind.
    if (!esperado && !backupAnterior) QVERIFY(!QFileInfo::exists(dir.filePath("Dados/sub/Dados")));
}

void TestPlataforma::moveRenomeiaApaga_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<bool>("esperado");
    QTest::addColumn<QStringList>("depois"); // the whole tree afterwards

    QTest::newRow("move para outra pasta, criada") << "move" << "Dados/BD.FDB" << "Seg/BDANTESREST.FDB" << true
                                                   << QStringList{"Dados/", "Seg/", "Seg/BDANTESREST.FDB=x", "b/", "b/BD.FDB=y"};
    // A trailing separator means "into this folder", keeping the name BD.FDB. The ".." is
    // resolved.
    QTest::newRow("move para dentro de pasta") << "move" << "Dados/BD.FDB" << "Dados/../Seg/" << true
                                               << QStringList{"Dados/", "Seg/", "Seg/BD.FDB=x", "b/", "b/BD.FDB=y"};
    QTest::newRow("move não sobrescreve") << "move" << "Dados/BD.FDB" << "b/BD.FDB" << false
                                          << QStringList{"Dados/", "Dados/BD.FDB=x", "b/", "b/BD.FDB=y"};
    QTest::newRow("move pasta") << "move" << "Dados" << "Novo/Dados" << true
                                << QStringList{"Novo/", "Novo/Dados/", "Novo/Dados/BD.FDB=x", "b/", "b/BD.FDB=y"};
    // Moving a folder into its own subfolder is refused, and the tree is unchanged.
    QTest::newRow("move pasta para dentro de si") << "move" << "Dados" << "Dados/sub/" << false
                                                  << QStringList{"Dados/", "Dados/BD.FDB=x", "b/", "b/BD.FDB=y"};
    // A bare name renames in place, next to the original.
    QTest::newRow("renomeia pasta pelo nome") << "renomeia" << "Dados" << "Dados01" << true
                                              << QStringList{"Dados01/", "Dados01/BD.FDB=x", "b/", "b/BD.FDB=y"};
    // Backslashes act as separators: the result is Dados/BD1.FDB.
    QTest::newRow("renomeia pelo caminho") << "renomeia" << "Dados/BD.FDB" << "Dados\\BD1.FDB" << true
                                           << QStringList{"Dados/", "Dados/BD1.FDB=x", "b/", "b/BD.FDB=y"};
    // The bare name "b" collides with the sibling folder b, so the rename fails.
    QTest::newRow("renomeia não sobrescreve") << "renomeia" << "Dados" << "b" << false
                                              << QStringList{"Dados/", "Dados/BD.FDB=x", "b/", "b/BD.FDB=y"};
    QTest::newRow("renomeia ausente") << "renomeia" << "Nada" << "Algo" << false
                                      << QStringList{"Dados/", "Dados/BD.FDB=x", "b/", "b/BD.FDB=y"};
    QTest::newRow("apaga arquivo") << "apaga" << "Dados/BD.FDB" << "" << true << QStringList{"Dados/", "b/", "b/BD.FDB=y"};
    // Deleting applies to files only, so a folder is refused even with content.
    QTest::newRow("apaga nunca leva pasta") << "apaga" << "Dados" << "" << false
                                            << QStringList{"Dados/", "Dados/BD.FDB=x", "b/", "b/BD.FDB=y"};
    QTest::newRow("apaga ausente") << "apaga" << "Dados/X.FDB" << "" << false
                                   << QStringList{"Dados/", "Dados/BD.FDB=x", "b/", "b/BD.FDB=y"};
}

void TestPlataforma::moveRenomeiaApaga()
{
    QFETCH(QString, operacao);
    QFETCH(QString, origem);
    QFETCH(QString, destino);
    QFETCH(bool, esperado);
    QFETCH(QStringList, depois);

    QTemporaryDir dir;
    prepara(dir.path(), {"Dados/BD.FDB=x", "b/BD.FDB=y"});
    Plataforma &p = sistema_;
    // A destination with no separator reaches the call as a bare name, not joined to the temp
    // folder, so renomeia gets a name and not a path.
    const QString o = dir.filePath(origem), d = destino.contains('/') || destino.contains('\\') ? dir.filePath(destino) : destino;
    // apagaArquivo takes only the origin, and `d` is ignored for it.
    const bool r = operacao == "move" ? p.moveArquivo(o, d) : operacao == "renomeia" ? p.renomeia(o, d) : p.apagaArquivo(o);
    QCOMPARE(r, esperado);
    QCOMPARE(arvore(dir.path()), depois);
}

// --- desktop shortcut -----------------------------------------------------------------------

void TestPlataforma::atalhoNaAreaDeTrabalho()
{
    const QString area = casa_.path() + QStringLiteral("/Área de Trabalho");
    // The folder is removed first, so the shortcut call must create the desktop folder itself.
    QDir(area).removeRecursively();
    Plataforma &p = sistema_;
    QCOMPARE(p.pastaDesktop(), area);

    // Installed the Windows way: the shortcut names "PRONTANOTA.exe", the file is "prontanota".
    const QString pasta = casa_.path() + QStringLiteral("/Brelo/Minha Loja");
    // The program exists only as lowercase "prontanota", and the shortcut below is asked for
    // "\\PRONTANOTA.exe".
    escreve(pasta + QStringLiteral("/prontanota"), "#!/bin/sh\n");
    QFile::setPermissions(pasta + QStringLiteral("/prontanota"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(p.criaAtalho(QStringLiteral("Atalho Loja/Centro"), pasta + QStringLiteral("\\PRONTANOTA.exe"), QString(),
                         QStringLiteral("Atalho Loja/Centro.2")));
    const QString arquivo = area + QStringLiteral("/Atalho Loja_Centro.desktop");
    // The .desktop file itself gets the executable bit.
    QVERIFY(QFileInfo(arquivo).isExecutable());
    const QStringList linhas = QString::fromUtf8(le(arquivo)).split('\n');
    QCOMPARE(linhas.first(), QStringLiteral("[Desktop Entry]"));
    for (const QString &l : QStringList{QStringLiteral("Type=Application"), QStringLiteral("Name=Atalho Loja/Centro"),
                             QStringLiteral("Comment=Atalho Loja/Centro.2"),
                             QStringLiteral("Exec=\"") + pasta + QStringLiteral("/prontanota\""), QStringLiteral("Path=") + pasta})
        QVERIFY2(linhas.contains(l), qPrintable(l));

    // A second setup with the same name replaces it.
    QVERIFY(p.criaAtalho(QStringLiteral("Atalho Loja/Centro"), pasta + QStringLiteral("/prontanota"), QStringLiteral("/outra")));
    QVERIFY(le(arquivo).contains("Path=/outra\n"));
    // The second call overwrote the file in place; no second file appears.
    QCOMPARE(QDir(area).entryList(QDir::Files).size(), 1);
}

void TestPlataforma::atalhoExec_data()
{
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("linha");
    QTest::newRow("simples") << "/opt/pn/prontanota" << "Exec=/opt/pn/prontanota";
    // Quotes are added only when the path needs them.
    QTest::newRow("espaço") << "/opt/Minha Loja/prontanota" << "Exec=\"/opt/Minha Loja/prontanota\"";
    // Inside quotes, '$' and '"' get a backslash, and that backslash is doubled again by the
    // desktop entry string escaping. The resulting line holds a\\$b\\"c.
    QTest::newRow("cifrão e aspas") << "/opt/a$b\"c/pn" << "Exec=\"/opt/a\\\\$b\\\\\"c/pn\"";
    QTest::newRow("barra invertida") << "/opt/a\\b/pn" << "Exec=\"/opt/a\\\\\\\\b/pn\"";
    // '%' is doubled even without quotes, because Exec treats % as a field code.
    QTest::newRow("por cento") << "/opt/100%/pn" << "Exec=/opt/100%%/pn";
}

void TestPlataforma::atalhoExec()
{
    QFETCH(QString, programa);
    QFETCH(QString, linha);
    // The arguments are the name, the program, the working folder and the comment; the name and
    // the empty comment do not matter here.
    QVERIFY(Atalhos::conteudo("X", programa, "/opt", "").split('\n').contains(linha));
}

void TestPlataforma::atalhoNomeArquivo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("arquivo");
    // Inner dots are kept; only the extension .desktop is added.
    QTest::newRow("ponto mantido") << "Atalho Loja.2" << "Atalho Loja.2.desktop";
    // Each forbidden character is replaced one for one by '_': the ? and " in a row give "__".
    QTest::newRow("proibidos") << "a/b:c*d?\"e<f>g|h\\i" << "a_b_c_d__e_f_g_h_i.desktop";
    // Leading dots are dropped so the file is not hidden.
    QTest::newRow("oculto não") << "..x" << "x.desktop";
    // A blank name falls back to "Atalho".
    QTest::newRow("vazio") << " " << "Atalho.desktop";
}

void TestPlataforma::atalhoNomeArquivo()
{
    QFETCH(QString, nome);
    QFETCH(QString, arquivo);
    QCOMPARE(Atalhos::nomeArquivo(nome), arquivo);
}

// --- processes, scripts, ping ---------------------------------------------------------------

void TestPlataforma::processosIncluemEsteTeste()
{
    Plataforma &p = sistema_;
    // The running test's own executable is a process that is known to exist.
    const QString eu = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY2(p.processos().contains(eu), qPrintable(eu));
    QVERIFY(p.processoAtivo(eu.toUpper() + QStringLiteral(".EXE")));
    // The check ignores case, a ".exe" suffix and a Windows-style folder prefix.
    QVERIFY(p.processoAtivo(QStringLiteral("C:\\Programas\\bin\\") + eu + QStringLiteral(".exe")));
    QVERIFY(!p.processoAtivo(QStringLiteral("FBGuard-que-nao-existe.exe")));
    QVERIFY(!p.processoAtivo(QString()));
}

void TestPlataforma::processosNomesCompletadosDaLinhaDeComando()
{
    QTemporaryDir proc;
    // A fake /proc: comm holds at most 15 characters plus newline, and cmdline holds the arguments
    // separated by NUL. "self" is not a number and must be skipped.
    prepara(proc.path(), {
        "10/comm=nome-muito-long\n",
        "11/comm=sshd\n", "11/cmdline=sshd: usuario@pts/0",
        "12/comm=kworker/0:1\n", "12/cmdline=",
        "13/comm=fbguard\n", "13/cmdline=/usr/sbin/fbguard",
        "14/comm=fbguard\n",
        "self/comm=ignorado\n",
    });
    QFile f(proc.filePath("10/cmdline"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The explicit length of 35 keeps the embedded NUL: 31 characters of path, the NUL, then
    // "--x".
    f.write(QByteArray("/usr/bin/nome-muito-longo-mesmo\0--x", 35));
    f.close();
    QStringList nomes = Processos::lista(proc.path());
    nomes.sort();
    // Process 10's truncated comm is completed from the cmdline's base name. sshd keeps its comm
    // despite its rewritten cmdline, and the kernel thread with an empty cmdline keeps its comm.
    // The two fbguard processes give one entry.
    QCOMPARE(nomes, (QStringList{"fbguard", "kworker/0:1", "nome-muito-longo-mesmo", "sshd"}));
}

// A process of a fake /proc: "pid ppid uid executable".
static void processoFalso(const QString &proc, const QString &linha)
{
    // Fields are split on single spaces, so the executable path must have no blanks.
    const QStringList c = linha.split(QLatin1Char(' '));
    const QString pasta = proc + QLatin1Char('/') + c.at(0);
    // Uid repeats the id four times, as the real status file lists real, effective, saved and
    // filesystem ids.
    escreve(pasta + QStringLiteral("/status"),
            QStringLiteral("Name:\t%1\nUmask:\t0022\nState:\tS (sleeping)\nPPid:\t%2\nUid:\t%3\t%3\t%3\t%3\n")
                .arg(QFileInfo(c.at(3)).fileName(), c.at(1), c.at(2))
                .toUtf8());
    escreve(pasta + QStringLiteral("/cmdline"), c.at(3).toUtf8() + QByteArray("\0-x", 3));
    // comm is cut to 15 characters, as the kernel does.
    escreve(pasta + QStringLiteral("/comm"), QFileInfo(c.at(3)).fileName().left(15).toUtf8() + '\n');
}

// Only the system's own server counts as running: the installation's guardian or server, of a
// system account, started by the service manager or under such a guardian.
void TestPlataforma::servidorDoSistema_data()
{
    QTest::addColumn<QStringList>("processos");
    QTest::addColumn<bool>("ativo");
    const QString bash = QStringLiteral("50 1 0 /usr/bin/bash");
    // Guardian 200 is a child of pid 1 under system uid 102, and its server 201 runs under the
    // guardian: the service.
    QTest::newRow("guardião do serviço") << QStringList{"200 1 102 /opt/fb/bin/fbguard", "201 200 102 /opt/fb/bin/firebird"} << true;
    QTest::newRow("servidor do serviço sem guardião") << QStringList{"300 1 102 /opt/fb/bin/firebird"} << true;
    QTest::newRow("serviço como root") << QStringList{"310 1 0 /opt/fb/bin/fbguard"} << true;
    QTest::newRow("programa de usuário chamado firebird") << QStringList{"400 1 1000 /home/ana/firebird"} << false;
    // The right name but not the installation's path does not count.
    QTest::newRow("programa do sistema chamado firebird") << QStringList{"410 1 102 /usr/local/bin/firebird"} << false;
    QTest::newRow("servidor de um usuário") << QStringList{"420 1 1000 /opt/fb/bin/fbguard", "421 420 1000 /opt/fb/bin/firebird"} << false;
    // A server whose parent is an ordinary shell (pid 50) does not count, even as root.
    QTest::newRow("servidor iniciado por outro programa") << QStringList{bash, "430 50 0 /opt/fb/bin/firebird"} << false;
    QTest::newRow("nenhum") << QStringList{bash} << false;
}

void TestPlataforma::servidorDoSistema()
{
    QFETCH(QStringList, processos);
    QFETCH(bool, ativo);
    QTemporaryDir proc;
    for (const QString &p : processos) processoFalso(proc.path(), p);
    QCOMPARE(Processos::servidorDoSistema({QStringLiteral("/opt/fb/bin/fbguard"), QStringLiteral("/opt/fb/bin/firebird")},
                                          proc.path()),
             ativo);
    // Empty installation paths never match any process.
    QVERIFY(!Processos::servidorDoSistema({QString(), QString()}, proc.path()));
}

// The start of the service returns at once: its commands run in a process of their own, one
// that hangs is cut at its limit, one that fails passes to the next, and the first that ends well
// ends the chain. Words with blanks and quotes reach the commands as they are.
void TestPlataforma::partidaDoServicoNaoEspera()
{
    QTemporaryDir dir;
    // The marker path has quotes and blanks. It reaches sh as $0, so the commands must get each
    // word unchanged.
    const QString marca = dir.filePath(QStringLiteral("com 'aspas' e brancos"));
    const QString sh = QStringLiteral("/bin/sh");
    const QList<Firebird::Comando> comandos{
        {QStringLiteral("/bin/sleep"), {QStringLiteral("30")}},
        {sh, {QStringLiteral("-c"), QStringLiteral("exit 3")}},
        {sh, {QStringLiteral("-c"), QStringLiteral("echo primeiro >> \"$0\""), marca}},
        {sh, {QStringLiteral("-c"), QStringLiteral("echo segundo >> \"$0\""), marca}},
    };
    // Must return at once although the first command sleeps 30 s. That command is cut at the 1500
    // ms limit, and the exit 3 passes on to the third command.
    QVERIFY(Firebird::iniciaServico(comandos, 1500));
    // Still in the first command's 1.5 s.
    QVERIFY(!QFile::exists(marca));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marca), 15000);
    // The extra second gives a wrongly run fourth command time to append "segundo".
    QTest::qWait(1000);
    QCOMPARE(le(marca), QByteArray("primeiro\n"));
    // An empty chain cannot start anything and reports failure.
    QVERIFY(!Firebird::iniciaServico({}));
}

void TestPlataforma::scriptOculto_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("limite");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("saida"); // content of SAIDA afterwards
    // The script's exit code is returned, and SAIDA reaches it from the environment.
    QTest::newRow("efeito e código") << "echo \"ECHO OFF\" > \"$SAIDA\"\nexit 3\n" << 10000 << 3 << QByteArray("ECHO OFF\n");
    QTest::newRow("texto acentuado") << "printf 'Área' > \"$SAIDA\"\n" << 10000 << 0 << QByteArray("Área");
    // On timeout -1 is returned, and the file is never written.
    QTest::newRow("passa do limite") << "sleep 20\necho tarde > \"$SAIDA\"\n" << 300 << -1 << QByteArray("<ausente>");
}

void TestPlataforma::scriptOculto()
{
    QFETCH(QString, script);
    QFETCH(int, limite);
    QFETCH(int, codigo);
    QFETCH(QByteArray, saida);

    QTemporaryDir dir;
    const QString arquivo = dir.filePath("saida.txt");
    qputenv("SAIDA", arquivo.toUtf8());
    Plataforma &p = sistema_;
    QElapsedTimer relogio;
    relogio.start();
    QCOMPARE(p.executaScriptOculto(script, limite), codigo);
    // Even when a limit is hit the call comes back within it plus a 5 s margin, not after the
    // script's own 20 s.
    QVERIFY(relogio.elapsed() < limite + 5000);
    QCOMPARE(le(arquivo), saida);
    // The temp folder is the one set through TMPDIR in initTestCase, so any leftover script file
    // would show here.
    QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::Files), QStringList()); // the script file went
}

void TestPlataforma::pingLocal()
{
    Plataforma &p = sistema_;
    // The ping is sent before the tool check, because without the tool the result must carry the
    // fixed message below.
    const ResultadoPing r = p.ping(QStringLiteral("127.0.0.1"), 1000);
    if (QStandardPaths::findExecutable("ping").isEmpty()
        && QStandardPaths::findExecutable("ping", {"/usr/bin", "/bin", "/usr/sbin", "/sbin"}).isEmpty()) {
        QVERIFY(!r.respondeu);
        QCOMPARE(r.saida, QStringLiteral("O programa \"ping\" não está instalado neste computador."));
        QSKIP("no ping tool on this computer");
    }
    // Some systems forbid the ping socket to the user. That is skipped rather than failed.
    if (!r.respondeu && r.saida.contains("permit", Qt::CaseInsensitive)) QSKIP("ping not permitted here");
    QVERIFY2(r.respondeu, qPrintable(r.saida));
    QVERIFY(r.saida.contains("127.0.0.1"));
}

// A web address on a computer without any browser: the user is told so, nothing is started.
void TestPlataforma::semNavegadorAvisa()
{
    const QByteArray path = qgetenv("PATH"), navegador = qgetenv("BROWSER");
    // An empty folder as the only PATH and no BROWSER leave no program to open the address.
    const QString vazia = casa_.path() + QStringLiteral("/sem-programas");
    QDir().mkpath(vazia);
    qputenv("PATH", QFile::encodeName(vazia));
    qunsetenv("BROWSER");
    MensagensRoteiro msg;
    // The message joins its two lines with '\r'.
    msg.espera(QStringLiteral("Não há navegador de internet instalado neste computador para abrir a página:\r"
                              "https://www.brelo.com.br/suporte/"));
    Plataforma &p = sistema_;
    const bool aberto = p.abreEndereco(QStringLiteral("https://www.brelo.com.br/suporte/"));
    // The environment is restored before any check, so a failing QVERIFY cannot leave PATH or
    // BROWSER changed for later tests.
    qputenv("PATH", path);
    if (!navegador.isNull()) qputenv("BROWSER", navegador);
    QVERIFY(!aberto);
    QString porque;
    QVERIFY2(msg.verificaFim(&porque), qPrintable(porque));
}

void TestPlataforma::pingRecusaHostInvalido_data()
{
    QTest::addColumn<QString>("host");
    // Each host is refused by its shape: empty, looking like an option, or carrying blanks and
    // extra arguments.
    QTest::newRow("vazio") << "";
    QTest::newRow("opção") << "-f";
    QTest::newRow("espaço") << "127.0.0.1 -c 100";
}

void TestPlataforma::pingRecusaHostInvalido()
{
    QFETCH(QString, host);
    Plataforma &p = sistema_;
    const ResultadoPing r = p.ping(host, 500);
    QVERIFY(!r.respondeu);
    QVERIFY2(r.saida.startsWith("Nome ou IP inválido"), qPrintable(r.saida));
}

// --- keys, dialogs, Firebird ----------------------------------------------------------------

void TestPlataforma::teclasPelosLeds_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("ligada");
    QTest::newRow("caps ligado") << Teclas::CapsLock << true;
    // One lit LED among the keyboards is enough.
    QTest::newRow("num: ligado no segundo teclado") << Teclas::NumLock << true;
    // Without a brightness file the key counts as off.
    QTest::newRow("scroll sem led") << Teclas::ScrollLock << false;
    QTest::newRow("outra tecla") << 0x41 << false;
}

void TestPlataforma::teclasPelosLeds()
{
    QFETCH(int, codigo);
    QFETCH(bool, ligada);
    QTemporaryDir leds;
    // Fake LED folders named "device::function". Caps is lit on input3, and num is off on input3
    // but lit on input7. Scroll has only max_brightness, and phy0-led has no key name.
    prepara(leds.path(), {"input3::capslock/brightness=1\n", "input3::numlock/brightness=0\n",
                          "input7::numlock/brightness=1\n", "input3::scrolllock/max_brightness=1\n",
                          "phy0-led/brightness=1\n"});
    QCOMPARE(Teclas::alternada(codigo, leds.path()), ligada);
}

void TestPlataforma::filtroDialogo_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QString>("esperado");
    // The "description|pattern" form becomes Qt's "description (patterns)", with the description's
    // own "(*.fdb)" dropped. Each pattern is added again in the other case.
    QTest::newRow("descrição com padrão") << "Cópia do Banco de Dados(*.fdb)|*.fdb" << "Cópia do Banco de Dados (*.fdb *.FDB)";
    // Pairs are joined by ";;". The original patterns come first, then their case-swapped forms in
    // the same order.
    QTest::newRow("vários") << "Imagens|*.jpg;*.BMP|Todos|*" << "Imagens (*.jpg *.BMP *.JPG *.bmp);;Todos (*)";
    // Text already in Qt's form is returned unchanged.
    QTest::newRow("forma do Qt intacta") << "Banco (*.fdb);;Todos (*)" << "Banco (*.fdb);;Todos (*)";
}

void TestPlataforma::filtroDialogo()
{
    QFETCH(QString, filtro);
    QFETCH(QString, esperado);
    QCOMPARE(Dialogos::filtro(filtro), esperado);
}

void TestPlataforma::firebirdLocalizado_data()
{
    QTest::addColumn<QStringList>("arquivos");
    QTest::addColumn<QString>("pasta"); // "" when not installed
    QTest::addColumn<QString>("versao");
    QTest::addColumn<QString>("guardiao");
    QTest::addColumn<QString>("versaoBiblioteca");

    // In the Debian layout, the version comes from the firebird/3.0 folder name and the guardian
    // is in usr/sbin. The library version is read from the link's target, libfbclient.so.3.0.11.
    const QStringList debian{"usr/lib/x86_64-linux-gnu/libfbclient.so.3.0.11=", "usr/sbin/fbguard=", "usr/sbin/firebird=",
                             "usr/lib/x86_64-linux-gnu/firebird/3.0/firebird.conf=",
                             "usr/lib/x86_64-linux-gnu/firebird/3.0/lib/libfbclient.so.2->../../../libfbclient.so.3.0.11"};
    QTest::newRow("nada") << QStringList{"usr/lib/x86_64-linux-gnu/"} << "" << "" << "" << "";
    // A client library alone is not an installation.
    QTest::newRow("só o cliente") << QStringList{"usr/lib/x86_64-linux-gnu/firebird/3.0/lib/libfbclient.so.2="}
                                  << "" << "" << "" << "";
    QTest::newRow("debian") << debian << "usr/lib/x86_64-linux-gnu/firebird/3.0" << "3.0" << "usr/sbin/fbguard" << "3.0.11";
    // The 4.0 folder wins over 3.0. Its library version is empty, as it holds no libfbclient link.
    QTest::newRow("a mais nova primeiro")
        << (QStringList(debian) << "usr/lib/aarch64-linux-gnu/firebird/4.0/plugins/libEngine13.so=")
        << "usr/lib/aarch64-linux-gnu/firebird/4.0" << "4.0" << "usr/sbin/fbguard" << "";
    // The /opt layout has a guardian in bin and no version in any folder name, so the version
    // stays empty.
    QTest::newRow("opt") << QStringList{"opt/firebird/bin/fbguard=", "opt/firebird/bin/fbserver=", "opt/firebird/firebird.conf="}
                         << "opt/firebird" << "" << "opt/firebird/bin/fbguard" << "";
}

void TestPlataforma::firebirdLocalizado()
{
    QFETCH(QStringList, arquivos);
    QFETCH(QString, pasta);
    QFETCH(QString, versao);
    QFETCH(QString, guardiao);
    QFETCH(QString, versaoBiblioteca);

    QTemporaryDir raiz;
    prepara(raiz.path(), arquivos);
    const std::optional<InstalacaoFirebird> i = Firebird::localiza(raiz.path());
    QCOMPARE(i.has_value(), !pasta.isEmpty());
    if (!i) return;
    QCOMPARE(i->pasta, raiz.filePath(pasta));
    QCOMPARE(i->versao, versao);
    QCOMPARE(i->guardiao, raiz.filePath(guardiao));
    // Only the presence of a server path is checked, not which file it is.
    QVERIFY(!i->servidor.isEmpty());
    QCOMPARE(Firebird::versaoPelaBiblioteca(i->pasta), versaoBiblioteca);
}

void TestPlataforma::versaoDoTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("versao");
    // The first dotted number run is taken, leaving out the "-0.amd64" suffix.
    QTest::newRow("fb_config") << "3.0.11.33637-0.amd64\n" << "3.0.11.33637";
    // The "LI-V" prefix and the later "2.5" are both left out.
    QTest::newRow("com prefixo") << "LI-V2.5.9.27139 Firebird 2.5" << "2.5.9.27139";
    QTest::newRow("sem número") << "desconhecida" << "";
}

void TestPlataforma::versaoDoTexto()
{
    QFETCH(QString, texto);
    QFETCH(QString, versao);
    QCOMPARE(Firebird::versaoDoTexto(texto), versao);
}

// --- the recording double -------------------------------------------------------------------

void TestPlataforma::gravadoraRegistraEResponde()
{
    {
        PlataformaGravadora g;
        Plataforma &p = Plataforma::atual();
        QCOMPARE(&p, &g);

        // Dialog answers are taken in call order. The empty string is a scripted cancel, and once
        // the list runs out every further dialog cancels.
        g.respostasDialogos = {"/b/BD.FDB", ""};
        // Hosts listed here answer as scripted, and any other host responds.
        g.respostasPing.insert("SERVIDOR", {false, "sem resposta"});
        g.teclasLigadas.insert(Teclas::CapsLock);

        QVERIFY(p.abreEndereco("https://www.brelo.com.br/suporte/"));
        QVERIFY(p.iniciaPrograma("/p/Instalora.exe"));
        QVERIFY(p.copiaArquivo("/a/BD.FDB", "/b/", true));
        QCOMPARE(p.escolheArquivoSalvar("Salvar", "/b/BD.FDB", "Cópia(*.fdb)|*.fdb", "FDB"), QString("/b/BD.FDB"));
        QCOMPARE(p.escolheArquivoAbrir("Abrir", "/b", "*"), QString()); // scripted cancel
        QCOMPARE(p.escolhePasta("Pasta", "/b"), QString());            // nothing left: cancel
        QVERIFY(!p.ping("SERVIDOR", 500).respondeu);
        QVERIFY(p.ping("192.168.0.1", 500).respondeu);
        QVERIFY(p.teclaAlternada(Teclas::CapsLock));
        QVERIFY(!p.teclaAlternada(Teclas::NumLock));

        QVERIFY(!p.processoAtivo("FBGuard.exe"));
        QVERIFY(p.iniciaServicoBanco());
        // Starting the database service makes the double report its guardian as running.
        QVERIFY(p.processoAtivo("FBGuard.exe"));

        g.codigoSaidaScript = 1;
        QCOMPARE(p.executaScriptOculto("ECHO OFF\r\nnetsh ..."), 1);
        QCOMPARE(g.scripts, QStringList{"ECHO OFF\r\nnetsh ..."});

        QCOMPARE(g.chamadasDe("abreEndereco"), QStringList{"abreEndereco https://www.brelo.com.br/suporte/"});
        QCOMPARE(g.chamadasDe("iniciaPrograma"), QStringList{"iniciaPrograma /p/Instalora.exe"});
        QCOMPARE(g.chamadasDe("copiaArquivo"), QStringList{"copiaArquivo /a/BD.FDB | /b/ | NovoNome"});
        QCOMPARE(g.chamadasDe("escolheArquivoSalvar"),
                 QStringList{"escolheArquivoSalvar Salvar | /b/BD.FDB | Cópia(*.fdb)|*.fdb | FDB"});
        QCOMPARE(g.chamadasDe("ping"), (QStringList{"ping SERVIDOR | 500", "ping 192.168.0.1 | 500"}));
        // The two entries match the two processoAtivo checks above.
        QCOMPARE(g.chamadasDe("processos").size(), 2);
        QVERIFY(g.chamou("iniciaServicoBanco"));
        QVERIFY(!g.chamou("abreCalculadora"));
    }
    QVERIFY(dynamic_cast<PlataformaSistema *>(&Plataforma::atual()));
}

void TestPlataforma::gravadoraRepassaArquivosSoQuandoPedido()
{
    QTemporaryDir dir;
    prepara(dir.path(), {"a/BD.FDB=x"});
    PlataformaGravadora g;
    Plataforma &p = Plataforma::atual();

    // By default file calls are only recorded: they return resultadoArquivos and touch nothing on
    // disk.
    QVERIFY(p.copiaArquivo(dir.filePath("a/BD.FDB"), dir.filePath("b/")));
    QVERIFY(!QFileInfo::exists(dir.filePath("b")));
    g.resultadoArquivos = false;
    QVERIFY(!p.moveArquivo(dir.filePath("a/BD.FDB"), dir.filePath("c.FDB")));

    // Now the calls run for real. Their result comes from the disk even though resultadoArquivos
    // is still false.
    g.repassaArquivos = true;
    QVERIFY(p.copiaArquivo(dir.filePath("a/BD.FDB"), dir.filePath("b/")));
    // The second copy finds b/BD.FDB already there and fails.
    QVERIFY(!p.copiaArquivo(dir.filePath("a/BD.FDB"), dir.filePath("b/")));
    QVERIFY(p.renomeia(dir.filePath("b/BD.FDB"), "BD1.FDB"));
    QCOMPARE(arvore(dir.path()), (QStringList{"a/", "a/BD.FDB=x", "b/", "b/BD1.FDB=x"}));
    // All three copies are recorded, including the first one, which never reached the disk.
    QCOMPARE(g.chamadasDe("copiaArquivo").size(), 3);
}

QTEST_MAIN(TestPlataforma)
#include "test_plataforma.moc"
