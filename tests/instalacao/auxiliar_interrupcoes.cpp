// Runs one piece of the system in a process of its own and kills that process (SIGKILL) at a
// chosen point, as a power cut or a killed program stops it:
//
//   auxiliar_interrupcoes restaura <backup> <espera>
//       in the installation's folder, with its settings in the environment: the restore of
//       TfBackup, answering yes to everything, killed at its wait number <espera> (1 after
//       disconnecting, 2 after deleting the earlier safety copy, 3 after moving the database
//       aside, 4 after putting the restored copy in place);
//   auxiliar_interrupcoes atualiza <arquivo> <versao> <passo>
//       the schema upgrade of <arquivo> to <versao>, killed once it reported <passo> steps done.
//
// Ends with 0 only when the kill did not come.

#include "Dados.h"
#include "GanchosJanelas.h"
#include "Instalacao.h"
#include "MensagensRoteiro.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "TfBackup.h"

#include <QApplication>
#include <QLineEdit>

#include <csignal>

namespace {

[[noreturn]] void morre() { std::raise(SIGKILL); std::abort(); }

int restaura(const QString &backup, int espera)
{
    Registro::defineChave(Registro::chavePadrao());
    MensagensRoteiro msg;
    msg.aceitaTudo();
    RelogioFixo relogio;
    int esperas = 0;
    relogio.aoEsperar = [&](int) {
        if (++esperas == espera) morre();
    };
    Dados dm;
    dm.carregaRegistro();
    dm.conecta();
    dm.CodUsuarioLogado = 1;
    TfBackup w;
    w.preparaPagina(PaginaBackup::Restauracao, false);
    w.EditArquivoBkp->setText(backup);
    w.ButRestauraClick();
    return ResultadoBackup::concluido ? 0 : 2;
}

int atualiza(const QString &arquivo, int versao, int passo)
{
    Instalacao::atualiza(arquivo, QDate(2026, 12, 10), versao, [&](int feito, int) {
        if (feito >= passo) morre();
    });
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a.at(1) == QLatin1String("restaura")) return restaura(a.at(2), a.at(3).toInt());
    if (a.size() == 5 && a.at(1) == QLatin1String("atualiza")) return atualiza(a.at(2), a.at(3).toInt(), a.at(4).toInt());
    return 3;
}
