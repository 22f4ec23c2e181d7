// Prepares an installation: prontanota-setup --instalacao <program folder> [--menu] [--janela]
//                            (--menu: also the desktop menu entries of the user;
//                             --janela: a failure is also shown in a window)
//                          prontanota-setup --modelo <file>   (an empty database from the schema)
// Each preparation is appended to the log file Instalacao::arquivoRegistro() names; a failure is
// printed on the error output with the log's path.

#include "AcessoPastas.h"
#include "AplicacaoProntanota.h"
#include "ErroBD.h"
#include "Esquema.h"
#include "Instalacao.h"
#include "Mensagens.h"
#include "TravasFirebird.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

// The log of this run: what the setup prints, appended to the log file (when it can be written).
class RegistroPreparacao {
public:
    // The log folder is created first. When the file cannot be opened, every later escreve does
    // nothing and the run goes on without a log.
    explicit RegistroPreparacao(const QString &pasta) : arquivo_(Instalacao::arquivoRegistro())
    {
        QDir().mkpath(QFileInfo(arquivo_.fileName()).absolutePath());
        if (arquivo_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            escreve(QStringLiteral("%1 prontanota-setup --instalacao %2")
                        .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), pasta));
    }
    void escreve(const QString &linha)
    {
        if (!arquivo_.isOpen()) return;
        // Each line is flushed as it is written, so the log keeps every step written before a
        // later failure or crash.
        arquivo_.write(linha.toUtf8() + '\n');
        arquivo_.flush();
    }
    QString caminho() const { return arquivo_.fileName(); }

private:
    QFile arquivo_;
};

// Checks access to the folder, its Dados folder and the database file, then runs
// TravasFirebird::define and Instalacao::prepara, and optionally writes menu entries. Each step is
// reported on standard output and in the log. Returns 0 on success and 1 on any failure.
int prepara(const QString &pasta, bool menu, bool janela)
{
    QTextStream saida(stdout), erro(stderr);
    RegistroPreparacao registro(pasta);
    const auto diz = [&](const QString &linha) {
        saida << linha << '\n' << Qt::flush;
        registro.escreve(linha);
    };
    QString falha;
    try {
        QString semPermissao = AcessoPastas::semPermissao(
            {pasta, pasta + QStringLiteral("/Dados"), pasta + QStringLiteral("/Dados/BD.FDB")});
        // define runs only when all three paths passed the check. When it fails, the path reported
        // is TravasFirebird::pasta(pasta), whatever define wrote into semPermissao.
        if (semPermissao.isEmpty() && !TravasFirebird::define(pasta, &semPermissao))
            semPermissao = TravasFirebird::pasta(pasta);
        // A path without permission ends the run through the same catch as a database error;
        // mid(3) drops the message's first three characters.
        if (!semPermissao.isEmpty()) throw ErroBD(AcessoPastas::mensagem(semPermissao).mid(3));
        const auto r = Instalacao::prepara(pasta, QDate::currentDate(), {}, [&](int feito, int total) {
            // Progress goes only to standard output, not to the log, every 20 steps and on the
            // last one. For example, with a total of 45, steps 20, 40 and 45 are printed.
            if (feito == total || feito % 20 == 0)
                saida << "Preparando o banco de dados: " << feito << '/' << total << '\n' << Qt::flush;
        });
        // Carriage returns in the warning become line breaks, so it prints as separate lines.
        if (!r.aviso.isEmpty()) diz(QString(r.aviso).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        if (r.bancoCriado) diz(QStringLiteral("Banco de dados criado em ") + pasta + QStringLiteral("/Dados/BD.FDB"));
        if (r.registroEscrito) diz(QStringLiteral("Configuração da instalação gravada."));
        // A menu failure fails the whole run, even though the database was already prepared.
        if (menu) {
            const QString aplicacoes = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
            if (!Instalacao::criaEntradasMenu(pasta, aplicacoes))
                throw ErroBD(QStringLiteral("Não foi possível gravar as entradas do menu em ") + aplicacoes);
            diz(QStringLiteral("Entradas do menu gravadas em ") + aplicacoes);
        }
        diz(QStringLiteral("Instalação pronta."));
        return 0;
    } catch (const ErroBD &e) {
        falha = e.mensagem();
    } catch (const std::exception &e) {
        falha = QString::fromLocal8Bit(e.what());
    }
    // The failure goes to the log, then to the error output with the log's path, and with --janela
    // also to a window.
    registro.escreve(QStringLiteral("ERRO: ") + falha);
    erro << falha << '\n' << "Registro da preparação: " << registro.caminho() << '\n' << Qt::flush;
    if (janela)
        mensagemErro(QStringLiteral("Não foi possível preparar a instalação do Prontanota em %1:\n\n%2\n\n"
                                    "O programa abre em seguida e mostra o que verificar. Este aviso fica registrado em %3.")
                         .arg(QDir::toNativeSeparators(pasta), falha, QDir::toNativeSeparators(registro.caminho())));
    return 1;
}

} // namespace

// Builds a GUI or a console application, then runs --modelo or --instalacao; any other command
// line prints the usage and returns 2.
int main(int argc, char **argv)
{
    QStringList args;
    // The raw arguments are read here only to decide on the window before an application object
    // exists; they are read again from app below.
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // A window only where there is a screen to show it on.
    const bool janela = args.contains(QStringLiteral("--janela"))
                        && (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                            || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    // A GUI application is built only when a window can be shown, so without a display the tool
    // still runs as a console program.
    std::unique_ptr<QCoreApplication> app;
    if (janela) {
        app = std::make_unique<AplicacaoProntanota>(argc, argv);
        Mensagens::defineTituloAplicacao(QStringLiteral("Prontanota"));
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    args = app->arguments();
    QTextStream erro(stderr);
    // --modelo takes exactly one file. A file already there is removed first, so the model is
    // always created fresh.
    if (args.size() == 3 && args.at(1) == QLatin1String("--modelo")) {
        try {
            TravasFirebird::define(QFileInfo(args.at(2)).absolutePath());
            QFile::remove(args.at(2));
            Instalacao::criaBanco(args.at(2), QDate::currentDate());
            return 0;
        } catch (const ErroBD &e) {
            erro << e.mensagem() << '\n';
            return 1;
        }
    }
    // Everything after the folder must be --menu or --janela; any other option, or a missing
    // folder, gives the usage text. --janela is accepted even when no display makes janela false.
    const QStringList opcoes = args.mid(3);
    const bool opcoesValidas = std::all_of(opcoes.begin(), opcoes.end(), [](const QString &o) {
        return o == QLatin1String("--menu") || o == QLatin1String("--janela");
    });
    if (args.size() >= 3 && args.at(1) == QLatin1String("--instalacao") && opcoesValidas)
        return prepara(args.at(2), opcoes.contains(QStringLiteral("--menu")), janela);
    erro << "uso: prontanota-setup --instalacao <pasta do programa> [--menu] [--janela] | --modelo <arquivo>\n";
    return 2;
}
